#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::process {

inline constexpr const char* kName = "process";

// "restart" relaunches the application; "exit" ends it with the given status (default 0).
shell::Plugin plugin();

}  // namespace pelmora::plugins::process
