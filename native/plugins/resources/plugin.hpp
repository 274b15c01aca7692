#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::resources {

inline constexpr const char* kName = "resources";

// Closes objects that the page holds by id (shell::ResourceTable), whichever plug-in made them.
shell::Plugin plugin();

}  // namespace pelmora::plugins::resources
