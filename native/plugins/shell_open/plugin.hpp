#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::shell_open {

inline constexpr const char* kName = "shell";

shell::Plugin plugin();

}  // namespace pelmora::plugins::shell_open
