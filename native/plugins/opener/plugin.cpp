#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::opener {

shell::Plugin plugin() { return plugin(system_launcher()); }

shell::Plugin plugin(std::shared_ptr<Launcher> launcher)
{
    // Blocking: a launch waits for the main thread, which must stay free to run it.
    return shell::Plugin { kName, {},
        shell::CommandTable({
            { "open_url", shell::Runs::Blocking, [launcher](shell::Call& c) { return open_url(c, *launcher); } },
            { "open_path", shell::Runs::Blocking, [launcher](shell::Call& c) { return open_path(c, *launcher); } },
            { "reveal_item_in_dir", shell::Runs::Blocking, [launcher](shell::Call& c) { return reveal_item_in_dir(c, *launcher); } },
        }) };
}

}  // namespace pelmora::plugins::opener
