#include "plugin.hpp"

namespace pelmora::plugins::shell_open {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::shell_open
