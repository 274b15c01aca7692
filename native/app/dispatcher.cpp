#include "dispatcher.hpp"

#include <asio/awaitable.hpp>

#include "auth/commands.hpp"
#include "video/commands.hpp"
#include "video/upload_commands.hpp"

namespace pelmora::app {

namespace {

// Parameters, not lambda captures: they live in the coroutine frame for the task's whole life.
asio::awaitable<void> run_task(std::shared_ptr<const shell::CommandDef> command, shell::Invoke call, shell::AppHandle& app)
{
    auto answer = co_await command->run_task(call, app);
    call.responder.respond(std::move(answer));
}

}  // namespace

Dispatcher::Dispatcher(shell::CommandList commands)
{
    for (auto& command : commands) {
        auto name = command.name;
        m_commands.emplace(std::move(name), std::make_shared<const shell::CommandDef>(std::move(command)));
    }
}

bool Dispatcher::operator()(shell::Invoke& invoke, shell::AppHandle& app) const
{
    auto found = m_commands.find(invoke.command);
    if (found == m_commands.end())
        return false;
    const auto& command = found->second;

    if (command->mode == shell::RunMode::Inline) {
        invoke.responder.respond(command->run_inline(invoke, app));
        return true;
    }

    // The task owns its copy of the call; arguments are decoded inside it.
    app.runtime().spawn(run_task(command, invoke, app));
    return true;
}

shell::CommandList all_commands()
{
    shell::CommandList commands = own_commands();
    for (auto module : { auth::commands(), video::commands(), video::upload_commands(), phone_only_fallbacks() })
        commands.insert(commands.end(), std::make_move_iterator(module.begin()), std::make_move_iterator(module.end()));
    return commands;
}

shell::InvokeHandler invoke_handler()
{
    auto dispatcher = std::make_shared<Dispatcher>(all_commands());
    return [dispatcher](shell::Invoke& invoke, shell::AppHandle& app) { return (*dispatcher)(invoke, app); };
}

}  // namespace pelmora::app
