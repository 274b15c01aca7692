#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "guarded_key.hpp"
#include "snapshot.hpp"

namespace pelmora::plugins::vault {

// The opened snapshots of this run, keyed by their path. The salt file is read (or made) and the
// key derived once, at the first "initialize", so that building the plug-in touches no file.
class Vault {
public:
    Vault(GuardedBytes password, std::filesystem::path salt_file)
        : m_password(std::move(password))
        , m_salt_file(std::move(salt_file))
    {
    }

    Result<void> initialize(const std::filesystem::path& snapshot);
    Result<void> create_client(const std::filesystem::path& snapshot, const std::string& client);
    Result<void> load_client(const std::filesystem::path& snapshot, const std::string& client);
    Result<std::optional<std::string>> get_record(const std::filesystem::path& snapshot, const std::string& client, const std::string& key);
    Result<std::optional<std::string>> remove_record(const std::filesystem::path& snapshot, const std::string& client, const std::string& key);
    Result<void> save(const std::filesystem::path& snapshot);

private:
    struct Opened {
        Records records;
        std::set<std::string> clients;  // created or loaded in this run
        bool changed = false;
    };
    Result<Opened*> opened(const std::filesystem::path& snapshot);
    Result<std::map<std::string, std::string>*> client_store(const std::filesystem::path& snapshot, const std::string& client);

    std::mutex m_mutex;
    GuardedBytes m_password;
    std::filesystem::path m_salt_file;
    std::optional<GuardedBytes> m_key;
    std::map<std::filesystem::path, Opened> m_opened;
};

}  // namespace pelmora::plugins::vault
