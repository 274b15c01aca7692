/*
 * Registers the restart command, wrapping restart() in the signature that the command table takes;
 * restart() itself answers and queues the relaunch.
 */
#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::process {

shell::Plugin plugin()
{
    auto restart_command = [](shell::Call& call) -> Result<Json> {
        restart(call.invoke, call.app);
        return nullptr;
    };
    return shell::Plugin { kName, {}, shell::CommandTable({ { "restart", shell::Runs::Inline, restart_command } }) };
}

}  // namespace pelmora::plugins::process
