#pragma once

#include <vector>

#include "shell/command.hpp"

namespace pelmora::upload {

// The resumable upload of an analysis video, for the application's dispatcher.
std::vector<shell::CommandSpec> commands();

}  // namespace pelmora::upload
