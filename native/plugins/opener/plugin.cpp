#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::opener {

shell::Plugin plugin()
{
    return plugin(system_launcher());
}

shell::Plugin plugin(std::shared_ptr<Launcher> launcher)
{
    // Blocking: a launch waits for the main thread, which must stay free to run it.
    return shell::Plugin { kName, {},
        make_invoke({
            { "open_url", Runs::Blocking, [launcher](Call& c) { return open_url(c, *launcher); } },
            { "open_path", Runs::Blocking, [launcher](Call& c) { return open_path(c, *launcher); } },
            { "reveal_item_in_dir", Runs::Blocking, [launcher](Call& c) { return reveal_item_in_dir(c, *launcher); } },
        }) };
}

}  // namespace pelmora::plugins::opener
