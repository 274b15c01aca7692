#pragma once

#include "shell/command.hpp"

namespace pelmora::video {

// The on-device video commands, for the application's dispatcher.
shell::CommandList commands();

}  // namespace pelmora::video
