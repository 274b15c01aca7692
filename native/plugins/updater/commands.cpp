#include "commands.hpp"

namespace pelmora::plugins::updater {
namespace {

Result<Updater::Progress> progress_of(Call& call)
{
    PELMORA_TRY(channel, call.args.optional<Json>("onEvent"));
    if (!channel)
        return Updater::Progress([](const Json&) {});
    auto id = shell::parse_channel(*channel);
    if (!id)
        return fail(fmt::format(fmt::runtime(kInvalidArgs), "onEvent", call.command, id.error()));
    auto& app = call.app;
    return Updater::Progress([&app, id = *id](const Json& message) { app.send_to_channel(id, message); });
}

}  // namespace

Result<Json> check(Call& call, Updater& updater)
{
    return updater.check(call.app);
}

Result<Json> download(Call& call, Updater& updater)
{
    PELMORA_TRY(rid, call.args.required<std::uint32_t>("rid"));
    PELMORA_TRY(progress, progress_of(call));
    if (auto done = updater.download(call.app, rid, progress); !done)
        return fail(done.error());
    return nullptr;
}

Result<Json> install(Call& call, Updater& updater)
{
    PELMORA_TRY(rid, call.args.required<std::uint32_t>("rid"));
    if (auto done = updater.install(call.app, rid); !done)
        return fail(done.error());
    return nullptr;
}

Result<Json> download_and_install(Call& call, Updater& updater)
{
    PELMORA_TRY(rid, call.args.required<std::uint32_t>("rid"));
    PELMORA_TRY(progress, progress_of(call));
    if (auto done = updater.download(call.app, rid, progress); !done)
        return fail(done.error());
    if (auto done = updater.install(call.app, rid); !done)
        return fail(done.error());
    return nullptr;
}

}  // namespace pelmora::plugins::updater
