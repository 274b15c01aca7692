#include "plugin.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "commands.hpp"

namespace pelmora::plugins::event {
namespace {

constexpr std::array<std::string_view, 4> kCommands { "listen", "unlisten", "emit", "emit_to" };

std::shared_ptr<shell::EventHub> hub_of(shell::AppHandle& app)
{
    if (auto hub = app.state().try_get<shell::EventHub>())
        return hub;
    app.state().manage(std::make_shared<shell::EventHub>());
    return app.state().try_get<shell::EventHub>();
}

}  // namespace

shell::Plugin plugin()
{
    shell::Plugin plugin;
    plugin.name = kName;
    plugin.setup = [](shell::AppHandle& app) -> Result<void> {
        hub_of(app);
        return {};
    };
    plugin.invoke = [](const std::string& command, shell::Invoke& invoke, shell::AppHandle& app, const shell::Access&) {
        if (std::find(kCommands.begin(), kCommands.end(), command) == kCommands.end())
            return false;
        auto hub = hub_of(app);
        if (command == "listen")
            invoke.responder.respond(listen(*hub, invoke.args));
        else if (command == "unlisten")
            invoke.responder.respond(unlisten(*hub, invoke.args));
        else
            invoke.responder.respond(emit(*hub, app, command, invoke.args));
        return true;
    };
    return plugin;
}

}  // namespace pelmora::plugins::event
