/*
 * Builds the plug-in from its name and commands, with no setup step.
 */
#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::os {

shell::Plugin plugin() { return shell::Plugin { kName, {}, shell::CommandTable(commands()) }; }

}  // namespace pelmora::plugins::os
