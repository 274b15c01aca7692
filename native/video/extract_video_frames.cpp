/*
 * Turns one page call into a FrameJob and awaits it. Arguments, key and data directory are checked
 * in that order, and the first failure ends the call before a job exists.
 */
#include "extract_video_frames.hpp"

#include <fmt/format.h>

#include "core/build_profile.hpp"
#include "error.hpp"
#include "ffmpeg_runner.hpp"
#include "frame_extraction.hpp"

namespace pelmora::video {

asio::awaitable<Result<Json>> extract_video_frames(shell::Call& call)
{
    auto url = CO_TRY(call.args.required<std::string>("url"));
    auto key = CO_TRY(call.args.required<std::string>("key"));
    if (!is_frames_key(key))
        co_return fail(std::string(errors::kInvalidFramesKey));
    auto& app = call.app;
    auto data = app.paths().app_data();
    if (!data)
        co_return fail(fmt::format(fmt::runtime(errors::kNoAppDataFolder), data.error()));

    // The first call registers the locks; later calls find the same ones.
    app.state().manage(std::make_shared<FrameKeyLocks>());
    auto locks = app.state().try_get<FrameKeyLocks>();
    // Key and url are moved into the job and must not be read afterwards.
    FrameJob job { *data / kFramesFolder, std::move(key), std::move(url), resolve_ffmpeg_path(app.paths()), DownloadLimits {}, development_profile(),
        std::chrono::system_clock::now() };
    auto extracted = co_await extract_frames(app.runtime(), *locks, std::move(job));
    auto frames = CO_TRY(std::move(extracted));
    // The frames go out through the call itself, so the task's own result stays empty; a failed
    // extraction has already left above.
    call.respond_ordered(frames_answer(frames));
    co_return Json();
}

}  // namespace pelmora::video
