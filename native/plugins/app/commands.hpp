/*
 * Supplies the command table from which the app plug-in is built.
 */
#pragma once

#include <vector>

#include "shell/command.hpp"

namespace pelmora::plugins::app {

std::vector<shell::CommandSpec> commands();

}  // namespace pelmora::plugins::app
