/*
 * Assembles the app plug-in from its name and command table.
 */
#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::app {

shell::Plugin plugin() { return shell::Plugin { kName, {}, shell::CommandTable(commands()) }; }

}  // namespace pelmora::plugins::app
