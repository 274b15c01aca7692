#include "plugin.hpp"

namespace pelmora::plugins::sql {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::sql
