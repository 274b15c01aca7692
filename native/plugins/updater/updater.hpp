#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include "minisign.hpp"
#include "models.hpp"
#include "shell/app_handle.hpp"
#include "version.hpp"

namespace pelmora::plugins::updater {

// The updates found in this run. Only a release that `check` found (on the configured endpoint,
// newer than the running version) can be downloaded, and only a download whose signature verified
// against the configured key can be installed.
class Updater {
public:
    using Progress = std::function<void(const Json& message)>;

    ~Updater();

    // Null when no newer release is published; else the update with its id.
    Result<Json> check(shell::AppHandle& app);
    // Downloads beside the executable and verifies the signature; a file that fails is removed.
    Result<void> download(shell::AppHandle& app, std::uint32_t id, const Progress& progress);
    // Replaces the running executable with the verified download: same permissions, flushed, and
    // renamed over it in one step, so the old executable stays whole until the new one is complete.
    Result<void> install(shell::AppHandle& app, std::uint32_t id);

private:
    struct Pending {
        Release release;
        std::optional<std::filesystem::path> verified;
    };
    Result<Release> release_of(std::uint32_t id);

    std::mutex m_mutex;
    std::uint32_t m_next_id = 1;
    std::map<std::uint32_t, Pending> m_pending;
};

}  // namespace pelmora::plugins::updater
