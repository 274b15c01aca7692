#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::app {

inline constexpr const char* kName = "app";

// version, name, shell_version, identifier, bundle_type, supports_multiple_windows: read from the
// application context.
shell::Plugin plugin();

}  // namespace pelmora::plugins::app
