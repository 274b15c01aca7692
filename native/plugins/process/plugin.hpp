#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::process {

inline constexpr const char* kName = "process";

// "restart" relaunches the application (after an update is installed).
shell::Plugin plugin();

}  // namespace pelmora::plugins::process
