#include "plugin.hpp"

namespace pelmora::plugins::app {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::app
