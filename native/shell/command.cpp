/*
 * Runs a table's commands in their declared mode and turns what a handler returns or throws into
 * an answer. dispatch finds the spec, then calls answer_sync on the spot, posts it to the blocking
 * pool, or spawns answer_task. Work that outlasts dispatch holds its own copies of the invoke and
 * the access and shares ownership of the spec, but it refers to the app, which must therefore
 * outlive it.
 */
#include "command.hpp"

#include <exception>

#include <asio/post.hpp>

#include "core/panic.hpp"

namespace pelmora::shell {
namespace {

json_decode::CommandArgs args_of(const CommandSpec& spec, const Invoke& invoke)
{
    return json_decode::CommandArgs { spec.name, invoke.args, invoke.bytes_payload.has_value() };
}

// The boundary of a synchronous handler: whatever it throws becomes its call's error answer.
void answer_sync(const CommandSpec& spec, const Invoke& invoke, AppHandle& app, const Access& access)
{
    Result<Json> answer = fail(std::string());
    try {
        Call call { spec.name, invoke, app, access, args_of(spec, invoke) };
        // A spec whose mode does not match its handler kind makes std::get throw; being inside the
        // try, that too becomes an error answer.
        answer = std::get<SyncHandler>(spec.handler)(call);
    } catch (...) {
        answer = fail(report_failure(std::current_exception()));
    }
    invoke.responder.respond(std::move(answer));
}

// The boundary of a task. Parameters, not captures: they live in the coroutine frame for the
// task's whole life.
asio::awaitable<void> answer_task(std::shared_ptr<const CommandSpec> spec, Invoke invoke, AppHandle& app, Access access)
{
    Result<Json> answer = fail(std::string());
    std::exception_ptr failure;
    try {
        Call call { spec->name, invoke, app, access, args_of(*spec, invoke) };
        answer = co_await std::get<TaskHandler>(spec->handler)(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        answer = fail(report_failure(failure));
    invoke.responder.respond(std::move(answer));
}

}  // namespace

CommandTable::CommandTable(std::vector<CommandSpec> specs)
{
    for (auto& spec : specs) {
        // The name is copied out first because the same emplace call moves the spec that holds it,
        // and arguments are evaluated in no fixed order.
        auto name = spec.name;
        m_specs.emplace(std::move(name), std::make_shared<const CommandSpec>(std::move(spec)));
    }
}

std::vector<std::string> CommandTable::names() const
{
    std::vector<std::string> names;
    for (const auto& [name, spec] : m_specs)
        names.push_back(name);
    return names;
}

bool CommandTable::dispatch(std::string_view name, const Invoke& invoke, AppHandle& app, const Access& access) const
{
    auto found = m_specs.find(name);
    if (found == m_specs.end())
        return false;
    auto spec = found->second;
    switch (spec->runs) {
    case Runs::Inline:
        answer_sync(*spec, invoke, app, access);
        break;
    case Runs::Blocking:
        asio::post(app.runtime().blocking_pool(), [spec, invoke, &app, access] { answer_sync(*spec, invoke, app, access); });
        break;
    case Runs::Task:
        app.runtime().spawn(answer_task(spec, invoke, app, access));
        break;
    }
    // True means only that the command was found: a handler that failed, or one that has not
    // started yet, gives the same result.
    return true;
}

}  // namespace pelmora::shell
