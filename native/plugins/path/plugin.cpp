/*
 * Builds the plug-in from its name and command table, with no setup step.
 */
#include "plugin.hpp"

#include "commands.hpp"
#include "shell/command.hpp"

namespace pelmora::plugins::path {

shell::Plugin plugin() { return shell::Plugin { kName, {}, shell::CommandTable(commands()) }; }

}  // namespace pelmora::plugins::path
