#pragma once

#include <vector>

#include "shell/command.hpp"

namespace pelmora::auth {

// The sign-in, token, backend-request and sign-in server commands, for the application's dispatcher. The inline
// stop_auth_refresh_scheduler belongs to the dispatcher itself (it runs abort_refresh_task).
std::vector<shell::CommandSpec> commands();

}  // namespace pelmora::auth
