#pragma once

#include <memory>
#include <vector>

#include "models.hpp"
#include "plugins/common/dispatch.hpp"

namespace pelmora::plugins::fs {

std::vector<CommandSpec> commands(std::shared_ptr<Resources> resources);

}  // namespace pelmora::plugins::fs
