/*
 * Registers the event commands and keeps one EventHub in the app's state. Setup creates the hub,
 * and each command looks it up again when it is called.
 */
#include "plugin.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "commands.hpp"

namespace pelmora::plugins::event {
namespace {

std::shared_ptr<shell::EventHub> hub_of(shell::AppHandle& app)
{
    // An existing hub is reused, so listeners already registered on it are kept.
    if (auto hub = app.state().try_get<shell::EventHub>())
        return hub;
    app.state().manage(std::make_shared<shell::EventHub>());
    return app.state().try_get<shell::EventHub>();
}

}  // namespace

shell::Plugin plugin()
{
    auto setup = [](shell::AppHandle& app) -> Result<void> {
        hub_of(app);
        return {};
    };
    auto on_hub = [](auto body) { return shell::SyncHandler([body](shell::Call& call) { return body(*hub_of(call.app), call); }); };
    // Both emit and emit_to use this handler, so a target argument is accepted but has no effect
    // on who receives the event.
    auto send = on_hub([](shell::EventHub& hub, shell::Call& call) { return emit(hub, call.app, call.args); });
    return shell::Plugin { kName, setup,
        shell::CommandTable({
            { "listen", shell::Runs::Inline, on_hub([](shell::EventHub& hub, shell::Call& call) { return listen(hub, call.args); }) },
            { "unlisten", shell::Runs::Inline, on_hub([](shell::EventHub& hub, shell::Call& call) { return unlisten(hub, call.args); }) },
            { "emit", shell::Runs::Inline, send },
            { "emit_to", shell::Runs::Inline, send },
        }) };
}

}  // namespace pelmora::plugins::event
