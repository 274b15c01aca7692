#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::sql {

inline constexpr const char* kName = "sql";

shell::Plugin plugin();

}  // namespace pelmora::plugins::sql
