/*
 * Declares the list of command specs that the plug-in builds its command table from.
 */
#pragma once

#include <vector>

#include "shell/command.hpp"

namespace pelmora::plugins::os {

std::vector<shell::CommandSpec> commands();

}  // namespace pelmora::plugins::os
