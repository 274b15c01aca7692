#include "plugin.hpp"

namespace pelmora::plugins::updater {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::updater
