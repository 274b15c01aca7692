#include "own_plugins.hpp"

#include <asio/awaitable.hpp>

namespace pelmora::app {
namespace {

std::function<Result<void>(shell::AppHandle&)> empty_setup()
{
    return [](shell::AppHandle&) -> Result<void> { return {}; };
}

asio::awaitable<void> answer_null(shell::Responder responder)
{
    responder.resolve(nullptr);
    co_return;
}

bool orientation_invoke_handler(const std::string& command, shell::Invoke& invoke, shell::AppHandle& app, const shell::Access&)
{
    if (command != "lock_landscape" && command != "unlock_orientation")
        return false;
    app.runtime().spawn(answer_null(invoke.responder));
    return true;
}

}  // namespace

shell::Plugin orientation_plugin() { return shell::Plugin { "orientation", empty_setup(), orientation_invoke_handler }; }

std::vector<shell::Plugin> inert_plugins()
{
    std::vector<shell::Plugin> plugins;
    for (const char* name : { "app-review", "push-notifications", "video-trim", "video-inference" })
        plugins.push_back(shell::Plugin { name, empty_setup(), {} });
    return plugins;
}

}  // namespace pelmora::app
