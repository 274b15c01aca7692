#include "plugin.hpp"

namespace pelmora::plugins::event {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::event
