/*
 * Gives the plug-in's commands one shared store of requests and unread bodies.
 */
#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::http {

shell::Plugin plugin() { return shell::Plugin { kName, {}, shell::CommandTable(commands(std::make_shared<Exchanges>())) }; }

}  // namespace pelmora::plugins::http
