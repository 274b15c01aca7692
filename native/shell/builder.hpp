#pragma once

#include <memory>
#include <string>
#include <vector>

#include "command.hpp"
#include "context.hpp"
#include "core/result.hpp"
#include "plugin.hpp"
#include "state_registry.hpp"

namespace pelmora::shell {

// The running application: owns the main loop, the windows and the bridge.
class App {
public:
    virtual ~App() = default;
    // Runs the main loop on the calling (main) thread; answers the exit status.
    virtual int run() = 0;
};

// Collects plug-ins, shared state, the own command table and the start-up hook, then builds the
// application from the context.
class Builder {
public:
    Builder& plugin(Plugin plugin)
    {
        m_plugins.push_back(std::move(plugin));
        return *this;
    }
    template <class T> Builder& manage(std::shared_ptr<T> value)
    {
        m_state->manage(std::move(value));
        return *this;
    }
    Builder& commands(CommandTable commands)
    {
        m_commands = std::move(commands);
        return *this;
    }
    Builder& setup(SetupHook hook)
    {
        m_setup = std::move(hook);
        return *this;
    }

    // argv is the process's command line (the shell reads its own flags, such as --automation).
    Result<std::unique_ptr<App>> build(AppContext context, std::vector<std::string> argv);

    std::vector<Plugin>& plugins() { return m_plugins; }
    std::shared_ptr<StateRegistry> state() const { return m_state; }
    const CommandTable& commands() const { return m_commands; }
    const SetupHook& setup_hook() const { return m_setup; }

private:
    std::vector<Plugin> m_plugins;
    std::shared_ptr<StateRegistry> m_state = std::make_shared<StateRegistry>();
    CommandTable m_commands;
    SetupHook m_setup;
};

}  // namespace pelmora::shell
