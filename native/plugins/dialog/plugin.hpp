#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::dialog {

inline constexpr const char* kName = "dialog";

shell::Plugin plugin();

}  // namespace pelmora::plugins::dialog
