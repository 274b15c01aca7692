#pragma once

#include <functional>
#include <string>

#include "app_handle.hpp"
#include "authority.hpp"
#include "core/result.hpp"
#include "invoke.hpp"

namespace pelmora::shell {

// A plug-in: a name, an optional set-up step and a handler for "plugin:<name>|<command>" calls.
struct Plugin {
    std::string name;
    std::function<Result<void>(AppHandle&)> setup;
    // Gets the bare command name; answers false when it does not know the command (the shell
    // then answers "Command {} not found"). Handlers answer through invoke.responder, from any
    // thread.
    std::function<bool(const std::string& command, Invoke& invoke, AppHandle& app, const Access& access)> invoke;
};

}  // namespace pelmora::shell
