#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"
#include "shell/app_handle.hpp"

namespace pelmora::auth {

// The origins that may receive the access and refresh tokens. The build's API base URL decides
// (PELMORA_API_BASE_URL); the development profile also admits the local stand-in backend. Tests
// register their own record with the shell's state registry.
struct ApiOrigins {
    std::vector<std::string> origins;  // as http::origin_of writes them
};

ApiOrigins configured_api_origins();

// Succeeds when `url` lies on an allowed origin, else answers the refusal text.
Result<void> check_credential_target(shell::AppHandle& app, std::string_view url);

}  // namespace pelmora::auth
