#pragma once

#include <vector>

#include "plugins/common/dispatch.hpp"

namespace pelmora::plugins::app {

std::vector<CommandSpec> commands();

}  // namespace pelmora::plugins::app
