#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::updater {

shell::Plugin plugin()
{
    auto updater = std::make_shared<Updater>();
    const auto with = [updater](Result<Json> (*command)(Call&, Updater&)) {
        return [updater, command](Call& call) { return command(call, *updater); };
    };
    // Blocking: each command waits on the network or the disk.
    return shell::Plugin { kName, {},
        make_invoke({
            { "check", Runs::Blocking, with(check) },
            { "download", Runs::Blocking, with(download) },
            { "install", Runs::Blocking, with(install) },
            { "download_and_install", Runs::Blocking, with(download_and_install) },
        }) };
}

}  // namespace pelmora::plugins::updater
