/*
 * Declares the function that lists the file-system commands and their handlers.
 */
#pragma once

#include <memory>
#include <vector>

#include "models.hpp"
#include "shell/command.hpp"

namespace pelmora::plugins::fs {

std::vector<shell::CommandSpec> commands();

}  // namespace pelmora::plugins::fs
