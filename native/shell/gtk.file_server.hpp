#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/result.hpp"
#include "gtk.utils.hpp"
#include "local_files.hpp"

namespace pelmora::shell::gtk {

// The loopback HTTP server through which the page reads local files inside the asset scope
// (the web view's media player cannot read custom schemes). It listens on 127.0.0.1 on a port
// the system chooses, under a path prefix made at each start, and serves on a thread of its own.
class LocalFileServer {
public:
    using Picked = std::function<bool(const std::filesystem::path&)>;

    // `app_origin` is the one origin allowed to read the server's answers.
    static Result<std::unique_ptr<LocalFileServer>> start(AssetScope scope, Picked picked, std::string app_origin);
    ~LocalFileServer();
    LocalFileServer(const LocalFileServer&) = delete;
    LocalFileServer& operator=(const LocalFileServer&) = delete;

    // "http://127.0.0.1:<port>"
    const std::string& origin() const { return m_origin; }
    // The origin and the prefix: a file's URL is this followed by its percent-encoded path.
    std::string base() const { return m_origin + "/" + m_prefix; }

    struct Impl;

private:
    LocalFileServer() = default;

    std::unique_ptr<Impl> m_impl;
    std::string m_origin;
    std::string m_prefix;
    std::thread m_thread;
};

}  // namespace pelmora::shell::gtk
