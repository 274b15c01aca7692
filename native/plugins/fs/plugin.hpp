#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::fs {

inline constexpr const char* kName = "fs";

shell::Plugin plugin();

}  // namespace pelmora::plugins::fs
