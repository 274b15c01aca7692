#include "plugin.hpp"

#include "commands.hpp"
#include "plugins/common/dispatch.hpp"

namespace pelmora::plugins::path {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, make_invoke(commands()) };
}

}  // namespace pelmora::plugins::path
