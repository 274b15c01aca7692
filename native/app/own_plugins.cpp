#include "own_plugins.hpp"

#include <asio/awaitable.hpp>

namespace pelmora::app {
namespace {

std::function<Result<void>(shell::AppHandle&)> empty_setup()
{
    return [](shell::AppHandle&) -> Result<void> { return {}; };
}

}  // namespace

shell::Plugin orientation_plugin()
{
    // Nothing to lock on this platform; the answer still comes from a task, as on the phones.
    auto answer_null = [](shell::Call&) -> asio::awaitable<Result<Json>> { co_return Json(nullptr); };
    return shell::Plugin { "orientation", empty_setup(),
        shell::CommandTable({
            { "lock_landscape", shell::Runs::Task, shell::TaskHandler(answer_null) },
            { "unlock_orientation", shell::Runs::Task, shell::TaskHandler(answer_null) },
        }) };
}

std::vector<shell::Plugin> inert_plugins()
{
    std::vector<shell::Plugin> plugins;
    for (const char* name : { "app-review", "push-notifications", "video-trim", "video-inference" })
        plugins.push_back(shell::Plugin { name, empty_setup(), {} });
    return plugins;
}

}  // namespace pelmora::app
