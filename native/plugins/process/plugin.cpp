#include "plugin.hpp"

namespace pelmora::plugins::process {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::process
