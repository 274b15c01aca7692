#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::deep_link {

inline constexpr const char* kName = "deep-link";

shell::Plugin plugin();

}  // namespace pelmora::plugins::deep_link
