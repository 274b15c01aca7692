#include "ffmpeg_job.hpp"

#include <fmt/format.h>

#include "error.hpp"
#include "ffmpeg_runner.hpp"
#include "shell/blocking_job.hpp"

namespace pelmora::video {

asio::awaitable<Result<void>> run_ffmpeg_job(shell::Runtime& runtime, std::string location, std::vector<std::string> args)
{
    // The job reads the copies held by this frame, which outlives it.
    auto job = co_await shell::run_blocking(runtime, [&] { return run_ffmpeg(location, args); });
    if (!job)
        co_return fail(fmt::format(fmt::runtime(errors::kBlockingJobAborted), job.error().cause));
    co_return std::move(*job);
}

}  // namespace pelmora::video
