#pragma once

#include "shell/builder.hpp"

namespace pelmora::app {

// Test-only: ends the process with status 0 right after the start-up hook.
inline constexpr const char* kExitAfterSetupFlag = "--exit-after-setup";

// The application's builder: the shell's core plug-ins, then the sixteen plug-ins in their set-up
// order (updater, process, single instance, deep link, opener, HTTP, shell, OS, dialogs, file
// system, SQL, then the own `orientation`, `app-review`, `push-notifications`, `video-trim` and
// `video-inference`), the empty sign-in state, the command dispatcher and the start-up hook.
shell::Builder make_builder();

}  // namespace pelmora::app
