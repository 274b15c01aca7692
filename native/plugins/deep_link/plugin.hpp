#pragma once

#include <string>
#include <vector>

#include "shell/plugin.hpp"

namespace pelmora::plugins::deep_link {

inline constexpr const char* kName = "deep-link";
// Sent to the page with the array of URLs whenever URLs are opened while the application runs.
inline constexpr const char* kNewUrlEvent = "deep-link://new-url";

// Set-up registers a `DeepLinks` handle in the state registry holding the URLs of the launch
// (arguments in one of the configured schemes). "get_current" answers them, or null when there
// are none.
shell::Plugin plugin();

// The URL schemes of config.plugins["deep-link"].desktop[*].schemes; "pelmora" when none is set.
std::vector<std::string> configured_schemes(const Json& plugin_config);

// The arguments that are URLs of one of `schemes` (scheme compared without regard to case), in order.
std::vector<std::string> launch_urls(const std::vector<std::string>& arguments, const std::vector<std::string>& schemes);

}  // namespace pelmora::plugins::deep_link
