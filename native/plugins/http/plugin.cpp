#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::http {

shell::Plugin plugin()
{
    return shell::Plugin { kName, {}, make_invoke(commands(std::make_shared<Exchanges>())) };
}

}  // namespace pelmora::plugins::http
