#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::app {

inline constexpr const char* kName = "app";

shell::Plugin plugin();

}  // namespace pelmora::plugins::app
