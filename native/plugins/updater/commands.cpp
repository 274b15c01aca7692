#include "commands.hpp"

namespace pelmora::plugins::updater {
namespace {

Result<Updater::Progress> progress_of(shell::Call& call)
{
    auto channel = TRY(call.args.optional<Json>("onEvent"));
    if (!channel)
        return Updater::Progress([](const Json&) {});
    auto id = shell::parse_channel(*channel);
    if (!id)
        return fail(fmt::format(fmt::runtime(json_decode::kInvalidArgs), "onEvent", call.name, id.error()));
    auto& app = call.app;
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
    TRY(updater.install(call.app, rid));
    return nullptr;
}

}  // namespace pelmora::plugins::updater
