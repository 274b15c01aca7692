#include "plugin.hpp"

namespace pelmora::plugins::fs {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::fs
