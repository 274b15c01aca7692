#pragma once

#include <vector>

#include "plugins/common/dispatch.hpp"

namespace pelmora::plugins::os {

std::vector<CommandSpec> commands();

}  // namespace pelmora::plugins::os
