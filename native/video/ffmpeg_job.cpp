#include "ffmpeg_job.hpp"

#include <optional>

#include <fmt/format.h>

#include "core/panic.hpp"
#include "error.hpp"
#include "ffmpeg_runner.hpp"

namespace pelmora::video {

asio::awaitable<Result<void>> run_ffmpeg_job(shell::Runtime& runtime, std::string location, std::vector<std::string> args)
{
    std::optional<std::string> aborted;
    Result<void> outcome;
    try {
        // The job reads the copies held by this frame, which outlives it. GCC 12 destroys the
        // temporaries of a co_await expression twice, so the lambda must own nothing.
        outcome = co_await runtime.blocking([&] { return run_ffmpeg(location, args); });
    } catch (...) {
        // The hook records the failure as it would for any task; the caller still cleans up.
        aborted = report_failure(std::current_exception());
    }
    if (aborted)
        co_return fail(fmt::format(fmt::runtime(errors::kBlockingJobAborted), *aborted));
    co_return outcome;
}

}  // namespace pelmora::video
