#pragma once

#include "shell/command.hpp"

namespace pelmora::video {

// The resumable upload of an analysis video, for the application's dispatcher.
shell::CommandList upload_commands();

}  // namespace pelmora::video
