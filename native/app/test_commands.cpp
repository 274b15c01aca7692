/*
 * Extends the full command list with three panicking handlers and grants each of them in the
 * context's authority, so that they pass the permission check as well as the lookup.
 */
#include "test_commands.hpp"

#include <algorithm>

#include "core/panic.hpp"
#include "dispatcher.hpp"

namespace pelmora::app {

void add_end_to_end_test_commands(shell::Builder& builder, shell::AppContext& context, const std::vector<std::string>& argv)
{
    if (!context.development || std::find(argv.begin(), argv.end(), "--automation") == argv.end())
        return;
    auto panics = [](shell::Call&) -> Result<Json> { panic("end-to-end test panic"); };
    // Without co_await or co_return this is an ordinary function, so it panics on the call itself,
    // before any awaitable exists.
    auto task_panics = [](shell::Call&) -> asio::awaitable<Result<Json>> { panic("end-to-end test panic"); };
    auto commands = all_commands();
    commands.push_back({ "e2e_panic_inline", shell::Runs::Inline, panics });
    commands.push_back({ "e2e_panic_blocking", shell::Runs::Blocking, panics });
    commands.push_back({ "e2e_panic_task", shell::Runs::Task, shell::TaskHandler(task_panics) });
    for (const auto* name : { "e2e_panic_inline", "e2e_panic_blocking", "e2e_panic_task" })
        context.authority.allowed[name].push_back(shell::CommandEntry { true, {}, { "main" }, {}, std::nullopt });
    builder.commands(shell::CommandTable(std::move(commands)));
}

}  // namespace pelmora::app
