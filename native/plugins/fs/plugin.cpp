#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::fs {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, make_invoke(commands()) };
}

}  // namespace pelmora::plugins::fs
