#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::os {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, make_invoke(commands()) };
}

}  // namespace pelmora::plugins::os
