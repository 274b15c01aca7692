/*
 * Declares the builder of the SQL commands, which all share the given connection table.
 */
#pragma once

#include <memory>
#include <vector>

#include "models.hpp"
#include "shell/command.hpp"

namespace pelmora::plugins::sql {

std::vector<shell::CommandSpec> commands(std::shared_ptr<Connections> connections);

}  // namespace pelmora::plugins::sql
