#include "plugin.hpp"

namespace pelmora::plugins::opener {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::opener
