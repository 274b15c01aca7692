#include "plugin.hpp"

namespace pelmora::plugins::vault {

Result<shell::Plugin> plugin(const std::filesystem::path&)
{
    return shell::Plugin { kName, {}, {} };
}

}  // namespace pelmora::plugins::vault
