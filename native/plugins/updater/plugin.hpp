#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::updater {

inline constexpr const char* kName = "updater";

shell::Plugin plugin();

}  // namespace pelmora::plugins::updater
