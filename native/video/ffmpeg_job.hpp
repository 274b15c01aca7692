#pragma once

#include <string>
#include <vector>

#include <asio/awaitable.hpp>

#include "core/result.hpp"
#include "shell/runtime.hpp"

namespace pelmora::video {

// One run_ffmpeg as a job on the runtime's pool for blocking work, awaited by the calling task.
// The job owns its copies of the location and the arguments. A job that ends abnormally is
// answered "task panicked: " and its cause, like any failure of the run.
asio::awaitable<Result<void>> run_ffmpeg_job(shell::Runtime& runtime, std::string location, std::vector<std::string> args);

}  // namespace pelmora::video
