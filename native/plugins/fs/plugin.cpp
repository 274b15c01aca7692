#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::fs {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, make_invoke(commands(std::make_shared<Resources>())) };
}

}  // namespace pelmora::plugins::fs
