#include "plugin.hpp"

namespace pelmora::plugins::deep_link {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::deep_link
