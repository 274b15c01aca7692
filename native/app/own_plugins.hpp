#pragma once

#include <vector>

#include "shell/plugin.hpp"

namespace pelmora::app {

// The application's own plug-ins. Only `orientation` has commands: `lock_landscape` and
// `unlock_orientation`, which change nothing on this platform and answer null.
shell::Plugin orientation_plugin();

// `app-review`, `push-notifications`, `video-trim` and `video-inference`: a name and an empty
// set-up, nothing more on this platform.
std::vector<shell::Plugin> inert_plugins();

}  // namespace pelmora::app
