#pragma once

#include <memory>
#include <vector>

#include "shell/command.hpp"
#include "shell/state_registry.hpp"
#include "sign_in_servers.hpp"

namespace pelmora::auth {

// The application's sign-in servers, registered in the state registry on first use.
std::shared_ptr<SignInServers> sign_in_servers(shell::StateRegistry& state);

// start_google_oauth_server {state} and start_apple_oauth_server {nonce}: each answers the port
// of its provider's new loopback server.
std::vector<shell::CommandSpec> sign_in_server_commands();

}  // namespace pelmora::auth
