#pragma once

#include <string_view>

namespace pelmora::plugins::app {

// The shell has no release of its own; it answers the version of its plug-in interface.
inline constexpr std::string_view kShellVersion = "1.0.0";

}  // namespace pelmora::plugins::app
