#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <asio/post.hpp>

#include "args.hpp"
#include "core/panic.hpp"
#include "shell/plugin.hpp"

// The command table of a plug-in: each command decodes, runs and answers in one handler, either
// at once on the calling thread or on the runtime's pool for blocking work.
namespace pelmora::plugins {

struct Call {
    const std::string& command;
    const shell::Invoke& invoke;
    shell::AppHandle& app;
    const shell::Access& access;
    Args args;
};

using Handler = std::function<Result<Json>(Call&)>;
// Decodes on the calling thread and answers through the responder later, from any thread.
using DeferredHandler = std::function<void(Call&, shell::Responder)>;

enum class Runs { Inline, Blocking, Deferred };

struct CommandSpec {
    std::string name;
    Runs runs = Runs::Inline;
    Handler handler;
    DeferredHandler deferred = {};
};

namespace detail {

inline Result<Json> run_guarded(const Handler& handler, Call& call)
{
    // A failing handler ends only its own call; the page gets the cause instead of a hang.
    try {
        return handler(call);
    } catch (const Panic& panic) {
        return fail(panic.what());
    } catch (const std::exception& error) {
        report_panic(PanicInfo { error.what(), __FILE__, __LINE__ });
        return fail(error.what());
    }
}

}  // namespace detail

inline decltype(shell::Plugin::invoke) make_invoke(std::vector<CommandSpec> specs)
{
    auto table = std::make_shared<std::map<std::string, CommandSpec, std::less<>>>();
    for (auto& spec : specs)
        table->emplace(spec.name, std::move(spec));
    return [table](const std::string& command, shell::Invoke& invoke, shell::AppHandle& app, const shell::Access& access) {
        auto it = table->find(command);
        if (it == table->end())
            return false;
        const CommandSpec& spec = it->second;
        if (spec.runs == Runs::Deferred) {
            Call call { spec.name, invoke, app, access, Args(invoke, spec.name) };
            try {
                spec.deferred(call, invoke.responder);
            } catch (const std::exception& error) {
                invoke.responder.reject(error.what());
            }
            return true;
        }
        if (spec.runs == Runs::Inline) {
            Call call { spec.name, invoke, app, access, Args(invoke, spec.name) };
            invoke.responder.respond(detail::run_guarded(spec.handler, call));
            return true;
        }
        asio::post(app.runtime().blocking_pool(), [&spec, invoke, &app, access, table]() {
            Call call { spec.name, invoke, app, access, Args(invoke, spec.name) };
            invoke.responder.respond(detail::run_guarded(spec.handler, call));
        });
        return true;
    };
}

}  // namespace pelmora::plugins
