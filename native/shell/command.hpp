#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <asio/awaitable.hpp>

#include "app_handle.hpp"
#include "authority.hpp"
#include "core/json.hpp"
#include "core/json_decode.hpp"
#include "core/result.hpp"
#include "invoke.hpp"

// The one way a native command is declared, decoded, run and answered, for the plug-ins and the
// application's own modules alike: a table entry {name, runs, handler}. Whatever happens inside a
// handler, its call is answered exactly once.
namespace pelmora::shell {

// Where a handler runs: at once on the calling (main) thread, on the runtime's pool for blocking
// work, or as a task (a coroutine) on the runtime's workers.
enum class Runs { Inline, Blocking, Task };

// One call as its handler sees it. It lives as long as the handler runs.
struct Call {
    // The command's name in its table: "read_file" for "plugin:fs|read_file".
    std::string_view name;
    const Invoke& invoke;
    AppHandle& app;
    // What the capability grants this command (scopes included).
    const Access& access;
    // The arguments, whose failures name this command.
    json_decode::CommandArgs args;

    // Answers a fixed-layout record in its own member order. The handler's own result is then
    // dropped, since a call is answered once. Taken by value: a record built for the answer is
    // moved on, not copied (a validation's is a megabyte).
    void respond_ordered(OrderedJson record) const { invoke.responder.respond_ordered(std::move(record)); }
};

using SyncHandler = std::function<Result<Json>(Call&)>;
using TaskHandler = std::function<asio::awaitable<Result<Json>>(Call&)>;

struct CommandSpec {
    std::string name;
    Runs runs = Runs::Inline;
    // A SyncHandler for Inline and Blocking, a TaskHandler for Task.
    std::variant<SyncHandler, TaskHandler> handler;
};

// The commands of one plug-in or of the application, selected by their exact name. A panic or any
// other exception that leaves a handler, in any run mode, answers the call with its message and
// reaches the crash recorder's hook; the table goes on serving.
class CommandTable {
public:
    CommandTable() = default;
    // The first definition of a name wins.
    explicit CommandTable(std::vector<CommandSpec> specs);

    // Runs the named command and answers through invoke.responder, now or later; false when the
    // table has no such command.
    bool dispatch(std::string_view name, const Invoke& invoke, AppHandle& app, const Access& access) const;

    bool contains(std::string_view name) const { return m_specs.count(name) != 0; }
    // Every command name, in byte order.
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::shared_ptr<const CommandSpec>, std::less<>> m_specs;
};

// The application's start-up hook.
using SetupHook = std::function<Result<void>(AppHandle&)>;

}  // namespace pelmora::shell
