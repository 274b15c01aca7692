#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::os {

inline constexpr const char* kName = "os";

// arch, exe_extension, family, locale, os_type, platform, version.
shell::Plugin plugin();

}  // namespace pelmora::plugins::os
