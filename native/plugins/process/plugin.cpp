#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::process {

shell::Plugin plugin()
{
    shell::Plugin plugin;
    plugin.name = kName;
    plugin.invoke = [](const std::string& command, shell::Invoke& invoke, shell::AppHandle& app, const shell::Access&) {
        if (command != "restart")
            return false;
        restart(invoke, app);
        return true;
    };
    return plugin;
}

}  // namespace pelmora::plugins::process
