#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::http {

inline constexpr const char* kName = "http";

// fetch, fetch_send, fetch_read_body, fetch_cancel, fetch_cancel_body: the page's requests,
// executed natively. Every URL, each redirect included, must lie in the call's HTTP scope.
shell::Plugin plugin();

}  // namespace pelmora::plugins::http
