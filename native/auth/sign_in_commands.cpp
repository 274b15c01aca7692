/*
 * Exposes the loopback sign-in servers as commands. Each handler reads its one required argument,
 * and a missing one ends the call before a server starts. Both use the same registered server
 * object and give it a sink that forwards its events to the application.
 */
#include "sign_in_commands.hpp"

namespace pelmora::auth {
namespace {

// Holds the application by reference, so the application must outlive every server using the sink.
EventSink emitter(shell::AppHandle& app)
{
    return [&app](std::string_view event, Json payload) { app.emit(event, std::move(payload)); };
}

Result<Json> start_google_oauth_server(shell::Call& call)
{
    auto state = TRY(call.args.required<std::string>("state"));
    auto port = TRY(sign_in_servers(call.app.state())->start_google(std::move(state), emitter(call.app)));
    return Json(port);
}

Result<Json> start_apple_oauth_server(shell::Call& call)
{
    auto nonce = TRY(call.args.required<std::string>("nonce"));
    auto port = TRY(sign_in_servers(call.app.state())->start_apple(std::move(nonce), emitter(call.app)));
    return Json(port);
}

}  // namespace

std::shared_ptr<SignInServers> sign_in_servers(shell::StateRegistry& state)
{
    if (auto servers = state.try_get<SignInServers>())
        return servers;
    // Two first calls may race: the record registered first is the one both use.
    state.manage(std::make_shared<SignInServers>());
    // Looked up again because the object just made may have lost the race.
    return state.try_get<SignInServers>();
}

std::vector<shell::CommandSpec> sign_in_server_commands()
{
    return {
        { "start_google_oauth_server", shell::Runs::Blocking, start_google_oauth_server },
        { "start_apple_oauth_server", shell::Runs::Blocking, start_apple_oauth_server },
    };
}

}  // namespace pelmora::auth
