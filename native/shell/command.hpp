#pragma once

#include <functional>
#include <string>
#include <vector>

#include <asio/awaitable.hpp>

#include "app_handle.hpp"
#include "core/json.hpp"
#include "core/result.hpp"
#include "invoke.hpp"

namespace pelmora::shell {

// An own command of the application, as the dispatcher selects it by name.
enum class RunMode { Inline, Task };

using InlineHandler = std::function<Result<Json>(const Invoke&, AppHandle&)>;
// Task handlers decode their own arguments; they run on the runtime's workers. A handler whose
// result is a fixed-layout record answers it itself with invoke.responder.respond_ordered; the
// value it then returns is dropped.
using TaskHandler = std::function<asio::awaitable<Result<Json>>(const Invoke&, AppHandle&)>;

struct CommandDef {
    std::string name;
    RunMode mode = RunMode::Task;
    InlineHandler run_inline;
    TaskHandler run_task;
};

using CommandList = std::vector<CommandDef>;

// The application's command handler: answers whether it handled the call's name.
using InvokeHandler = std::function<bool(Invoke&, AppHandle&)>;
using SetupHook = std::function<Result<void>(AppHandle&)>;

}  // namespace pelmora::shell
