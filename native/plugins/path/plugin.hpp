#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::path {

inline constexpr const char* kName = "path";

shell::Plugin plugin();

}  // namespace pelmora::plugins::path
