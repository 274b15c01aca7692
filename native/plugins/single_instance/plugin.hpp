#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "shell/plugin.hpp"

namespace pelmora::plugins::single_instance {

inline constexpr const char* kName = "single-instance";

// Called in the running instance with a second launch's arguments and working directory.
using SecondLaunch = std::function<void(shell::AppHandle& app, std::vector<std::string> args, std::string cwd)>;

// Set-up, before any window exists: when an instance of the same identifier already answers on
// the runtime directory's socket, hands it this launch's arguments and working directory and ends
// the process with status 0. Otherwise listens there (a socket left by a dead instance is
// replaced) and calls `on_second_launch` on the listener's thread for each later launch. A launch
// with "--automation" (driven by WebDriver) always stays and takes the socket over.
shell::Plugin plugin(SecondLaunch on_second_launch);

class Listener;

// The running instance's hold on the socket, registered in the state registry by the set-up.
class Instance {
public:
    explicit Instance(std::unique_ptr<Listener> listener);
    ~Instance();
    // Stops taking launches and removes the socket, so that a relaunch of this application
    // becomes the running instance instead of handing itself back to this ending one.
    void release();

private:
    std::mutex m_mutex;
    std::unique_ptr<Listener> m_listener;
};

// "<runtime>/<identifier>.sock".
Result<std::filesystem::path> socket_path(const shell::Paths& paths);

// Hands the launch to the instance listening on `socket`; answers false when none accepted it.
bool forward(const std::filesystem::path& socket, const std::vector<std::string>& args, const std::string& cwd);

}  // namespace pelmora::plugins::single_instance
