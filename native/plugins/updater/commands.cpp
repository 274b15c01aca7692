/*
 * Connects page calls to the Updater: each command reads its arguments from the call, passes them
 * on and returns JSON, which is null for all but check. A bad argument or a failed step ends the
 * command through TRY.
 */
#include "commands.hpp"

namespace pelmora::plugins::updater {
namespace {

Result<Updater::Progress> progress_of(shell::Call& call)
{
    auto id = TRY(call.args.optional_record("onEvent", shell::parse_channel));
    // Without a channel the caller still gets a callable that does nothing, so progress can be
    // reported without a test.
    if (!id)
        return Updater::Progress([](const Json&) {});
    auto& app = call.app;
    // `app` is held by reference and must outlive the callback; the id is copied.
    return Updater::Progress([&app, id = *id](const Json& message) { app.send_to_channel(id, message); });
}

}  // namespace

Result<Json> check(shell::Call& call, Updater& updater) { return updater.check(call.app); }

Result<Json> download(shell::Call& call, Updater& updater)
{
    auto rid = TRY(call.args.required<std::uint32_t>("rid"));
    auto progress = TRY(progress_of(call));
    TRY(updater.download(call.app, rid, progress));
    return nullptr;
}

Result<Json> install(shell::Call& call, Updater& updater)
{
    auto rid = TRY(call.args.required<std::uint32_t>("rid"));
    TRY(updater.install(call.app, rid));
    return nullptr;
}

Result<Json> download_and_install(shell::Call& call, Updater& updater)
{
    auto rid = TRY(call.args.required<std::uint32_t>("rid"));
    auto progress = TRY(progress_of(call));
    TRY(updater.download(call.app, rid, progress));
    // Reached only when the download has succeeded.
    TRY(updater.install(call.app, rid));
    return nullptr;
}

}  // namespace pelmora::plugins::updater
