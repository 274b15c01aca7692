#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::os {

inline constexpr const char* kName = "os";

shell::Plugin plugin();

}  // namespace pelmora::plugins::os
