#pragma once

#include <map>
#include <memory>
#include <string>

#include "shell/command.hpp"

namespace pelmora::app {

// Selects an own command by its exact name. Inline commands run on the calling (main) thread and
// are answered before the call returns; task commands start on the runtime and answer when done.
// A name it does not know is left to the shell ("Command {} not found").
class Dispatcher {
public:
    // The first definition of a name wins.
    explicit Dispatcher(shell::CommandList commands);

    bool operator()(shell::Invoke& invoke, shell::AppHandle& app) const;

private:
    std::map<std::string, std::shared_ptr<const shell::CommandDef>, std::less<>> m_commands;
};

// The commands that this module answers itself: the platform-only ones, the crash record and the
// stop of the refresh scheduler.
shell::CommandList own_commands();

// Answers of phone-only commands that the auth and video modules may define themselves; theirs win.
shell::CommandList phone_only_fallbacks();

// Every own command of the application: this module's and those of the auth and video modules.
shell::CommandList all_commands();

// The dispatcher over all_commands(), as the run entry registers it.
shell::InvokeHandler invoke_handler();

}  // namespace pelmora::app
