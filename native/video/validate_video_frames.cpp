/*
 * Answers one page request to validate a video's frames. The coroutine decodes the arguments,
 * checks the path against the file scope, finds ffmpeg and the model, then waits while the
 * blocking pool does the analysis. Progress travels separately, over the channel the page named,
 * and the result is sent through the call itself rather than as the coroutine's return value.
 */
#include "validate_video_frames.hpp"

#include <fmt/format.h>

#include "args.hpp"
#include "error.hpp"
#include "ffmpeg_paths.hpp"
#include "ffmpeg_runner.hpp"
#include "frame_validation.hpp"
#include "shell/blocking_job.hpp"
#include "text.hpp"

namespace pelmora::video {
namespace {

constexpr std::string_view kModelFile = "rfdetr-nano.onnx";

// Uses the error_code overload so that a failed lookup does not throw: a path that cannot be
// examined counts as absent. A directory of that name counts as present.
bool entry_exists(const std::filesystem::path& path)
{
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    return !ec && status.type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::filesystem::path find_model_path(const shell::Paths& paths)
{
    if (auto resources = paths.resources()) {
        auto candidate = *resources / "models" / kModelFile;
        if (entry_exists(candidate))
            return candidate;
#if !defined(PELMORA_DEVELOPMENT_LOOKUPS)
        // Released builds load the model from their own resources only; a missing file is then
        // reported by the session's load.
        return candidate;
#endif
    }
#if defined(PELMORA_DEVELOPMENT_LOOKUPS)
    std::filesystem::path parent = std::filesystem::path("..") / "models" / kModelFile;
    if (entry_exists(parent))
        return parent;
    // The last candidate is returned without a check, so a development build gets a path even when
    // no model exists.
    return std::filesystem::path("models") / kModelFile;
#else
    // Reached only when there is no resource directory; the caller then gets an empty path.
    return {};
#endif
}

void send_validation_progress(shell::AppHandle& app, std::uint64_t channel, std::uint64_t current, std::uint64_t total)
{
    try {
        app.send_to_channel(channel, Json { { "current", current }, { "total", total } });
    } catch (...) {
        // Progress is advisory; the validation goes on.
    }
}

asio::awaitable<Result<Json>> validate_video_frames(shell::Call& call)
{
    auto args = CO_TRY(decode_validate_args(call.args));
    auto video = CO_TRY(scoped_input_path(call.app, args.path));
    auto& app = call.app;
    const std::string ffmpeg = resolve_ffmpeg_path(app.paths());
    const std::filesystem::path model = find_model_path(app.paths());
    const FrameExtractOpts opts = args.opts;
    const std::uint64_t channel = args.on_progress;
    ProgressSink progress = [&app, channel](std::uint64_t current, std::uint64_t total) { send_validation_progress(app, channel, current, total); };

    // The lambda borrows locals by reference; they live in the coroutine frame, which stays in
    // place while this call is suspended.
    auto job = co_await shell::run_blocking(app.runtime(), [&] { return run_frame_validation(ffmpeg, model, video, opts, progress); });
    // Two layers of failure: the outer one says that the job itself did not complete, the inner
    // one, unwrapped below, is the validation's own.
    if (!job)
        co_return fail(fmt::format(fmt::runtime(errors::kJobJoinFailed), fmt::format(fmt::runtime(errors::kBlockingJobAborted), job.error().cause)));
    auto validated = CO_TRY(std::move(*job));
    // The result is a fixed-layout record: it reaches the page in its own member order.
    call.respond_ordered(to_json(validated));
    co_return Json();
}

}  // namespace pelmora::video
