/*
 * Builds the plug-in descriptor by wrapping the command list in a table.
 */
#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::fs {

shell::Plugin plugin() { return shell::Plugin { kName, {}, shell::CommandTable(commands()) }; }

}  // namespace pelmora::plugins::fs
