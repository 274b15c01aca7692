#include "plugin.hpp"

namespace pelmora::plugins::single_instance {

shell::Plugin plugin(SecondLaunch)
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::single_instance
