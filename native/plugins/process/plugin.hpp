#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::process {

inline constexpr const char* kName = "process";

shell::Plugin plugin();

}  // namespace pelmora::plugins::process
