#include "plugin.hpp"

namespace pelmora::plugins::path {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::path
