/*
 * Builds the updater's command table. `with` adapts each command function to the one-argument
 * handler the table takes, by binding the Updater to it.
 */
#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::updater {

shell::Plugin plugin()
{
    // Shared by the four handlers, so an id that `check` gives out is known to `download` and
    // `install`.
    auto updater = std::make_shared<Updater>();
    const auto with
        = [updater](Result<Json> (*command)(shell::Call&, Updater&)) { return [updater, command](shell::Call& call) { return command(call, *updater); }; };
    // Blocking: each command waits on the network or the disk.
    return shell::Plugin { kName, {},
        shell::CommandTable({
            { "check", shell::Runs::Blocking, with(check) },
            { "download", shell::Runs::Blocking, with(download) },
            { "install", shell::Runs::Blocking, with(install) },
            { "download_and_install", shell::Runs::Blocking, with(download_and_install) },
        }) };
}

}  // namespace pelmora::plugins::updater
