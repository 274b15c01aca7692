#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::http {

inline constexpr const char* kName = "http";

shell::Plugin plugin();

}  // namespace pelmora::plugins::http
