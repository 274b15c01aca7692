#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::opener {

inline constexpr const char* kName = "opener";

shell::Plugin plugin();

}  // namespace pelmora::plugins::opener
