#pragma once

#include <functional>
#include <string>

#include "app_handle.hpp"
#include "command.hpp"
#include "core/result.hpp"

namespace pelmora::shell {

// A plug-in: a name, an optional set-up step and the table of its "plugin:<name>|<command>" calls
// (a command it lacks is answered "Command {} not found").
struct Plugin {
    std::string name;
    std::function<Result<void>(AppHandle&)> setup;
    CommandTable commands;
};

}  // namespace pelmora::shell
