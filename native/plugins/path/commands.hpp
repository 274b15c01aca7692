/*
 * Declares the list of path command specs for the plug-in's command table.
 */
#pragma once

#include <vector>

#include "shell/command.hpp"

namespace pelmora::plugins::path {

std::vector<shell::CommandSpec> commands();

}  // namespace pelmora::plugins::path
