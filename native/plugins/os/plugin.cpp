#include "plugin.hpp"

namespace pelmora::plugins::os {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::os
