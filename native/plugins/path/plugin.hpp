#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::path {

inline constexpr const char* kName = "path";

// resolve_directory, resolve, normalize, join, dirname, extname, basename, is_absolute.
shell::Plugin plugin();

}  // namespace pelmora::plugins::path
