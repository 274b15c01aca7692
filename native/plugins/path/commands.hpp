#pragma once

#include <vector>

#include "plugins/common/dispatch.hpp"

namespace pelmora::plugins::path {

std::vector<CommandSpec> commands();

}  // namespace pelmora::plugins::path
