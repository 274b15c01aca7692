#pragma once

#include <memory>
#include <vector>

#include "models.hpp"
#include "plugins/common/dispatch.hpp"

namespace pelmora::plugins::http {

std::vector<CommandSpec> commands(std::shared_ptr<Exchanges> exchanges);

}  // namespace pelmora::plugins::http
