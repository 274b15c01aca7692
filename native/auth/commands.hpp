#pragma once

#include "shell/command.hpp"

namespace pelmora::auth {

// The sign-in, token and backend-request commands, for the application's dispatcher.
shell::CommandList commands();

}  // namespace pelmora::auth
