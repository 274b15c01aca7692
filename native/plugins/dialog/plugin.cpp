#include "plugin.hpp"

namespace pelmora::plugins::dialog {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::dialog
