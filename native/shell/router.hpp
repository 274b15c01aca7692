#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "app_handle.hpp"
#include "command.hpp"
#include "invoke.hpp"
#include "plugin.hpp"

namespace pelmora::shell {

// Routes one IPC call: the origin and permission check first, then the plug-in's table or the
// application's own table; a call nobody handles is answered "Command {} not found".
// Holds no GTK state, so it is tested without a display.
class Router {
public:
    void add_plugin(Plugin plugin);
    bool has_plugin(const std::string& name) const;
    // The application's own commands, called by their bare names.
    void set_commands(CommandTable commands) { m_commands = std::move(commands); }

    // Answers through invoke.responder, now or later.
    void dispatch(Invoke invoke, AppHandle& app) const;

    // Runs each plug-in's set-up step in registration order; the first failure stops.
    Result<void> setup_plugins(AppHandle& app);

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_order;
    std::map<std::string, std::shared_ptr<Plugin>> m_plugins;
    CommandTable m_commands;
};

}  // namespace pelmora::shell
