#pragma once

#include <vector>

#include "shell/command.hpp"

namespace pelmora::app {

// The commands that this module answers itself: the platform-only ones, the crash record, the
// stop of the refresh scheduler and the PDF export.
std::vector<shell::CommandSpec> own_commands();

// Answers of phone-only commands that the auth and video modules may define themselves; theirs win.
std::vector<shell::CommandSpec> phone_only_fallbacks();

// Every own command of the application: this module's and those of the auth, video and upload
// modules. Five run inline on the main thread, the crash record on the pool for blocking work, the
// others as tasks.
std::vector<shell::CommandSpec> all_commands();

// The table over all_commands(), as the run entry registers it; the first definition of a name wins.
shell::CommandTable command_table();

}  // namespace pelmora::app
