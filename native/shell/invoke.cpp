/*
 * Parses plug-in command keys by cutting at the first bar after the prefix, refusing an empty name
 * on either side: "plugin:a|b|c" gives "a" and "b|c".
 */
#include "invoke.hpp"

namespace pelmora::shell {

std::optional<PluginCommand> split_plugin_command(const std::string& key)
{
    constexpr std::string_view prefix = "plugin:";
    if (key.rfind(prefix, 0) != 0)
        return std::nullopt;
    auto bar = key.find('|', prefix.size());
    if (bar == std::string::npos || bar == prefix.size() || bar + 1 == key.size())
        return std::nullopt;
    return PluginCommand { key.substr(prefix.size(), bar - prefix.size()), key.substr(bar + 1) };
}

}  // namespace pelmora::shell
