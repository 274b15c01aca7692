#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::event {

inline constexpr const char* kName = "event";

shell::Plugin plugin();

}  // namespace pelmora::plugins::event
