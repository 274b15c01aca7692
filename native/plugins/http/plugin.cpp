#include "plugin.hpp"

namespace pelmora::plugins::http {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::http
