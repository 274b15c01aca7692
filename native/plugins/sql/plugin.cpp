/*
 * Assembles the plug-in; each call creates a fresh, empty connection table that its commands
 * share.
 */
#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::sql {

shell::Plugin plugin() { return shell::Plugin { kName, {}, shell::CommandTable(commands(std::make_shared<Connections>())) }; }

}  // namespace pelmora::plugins::sql
