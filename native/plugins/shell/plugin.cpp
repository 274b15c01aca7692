/*
 * Builds a plug-in that has a name but no setup step and no commands.
 */
#include "plugin.hpp"

namespace pelmora::plugins::shell {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::shell
