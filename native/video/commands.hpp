#pragma once

#include <vector>

#include "shell/command.hpp"

namespace pelmora::video {

// The on-device video commands, for the application's dispatcher.
std::vector<shell::CommandSpec> commands();

}  // namespace pelmora::video
