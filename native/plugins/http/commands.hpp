/*
 * Declares the command list, whose handlers share the exchanges passed in.
 */
#pragma once

#include <memory>
#include <vector>

#include "models.hpp"
#include "shell/command.hpp"

namespace pelmora::plugins::http {

std::vector<shell::CommandSpec> commands(std::shared_ptr<Exchanges> exchanges);

}  // namespace pelmora::plugins::http
