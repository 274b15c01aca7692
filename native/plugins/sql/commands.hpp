#pragma once

#include <memory>
#include <vector>

#include "models.hpp"
#include "plugins/common/dispatch.hpp"

namespace pelmora::plugins::sql {

std::vector<CommandSpec> commands(std::shared_ptr<Connections> connections);

}  // namespace pelmora::plugins::sql
