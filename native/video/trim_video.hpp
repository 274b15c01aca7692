#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <asio/awaitable.hpp>

#include "core/json.hpp"
#include "core/json_decode.hpp"
#include "core/result.hpp"
#include "shell/app_handle.hpp"
#include "shell/command.hpp"

namespace pelmora::video {

// The arguments of `trim_video`, in milliseconds from the start of the video. The inner stretch
// is -1, -1 when nothing is left out.
struct TrimRequest {
    std::string input;
    std::string output;
    std::int64_t start_ms = 0;
    std::int64_t end_ms = 0;
    std::int64_t cut_start_ms = -1;
    std::int64_t cut_end_ms = -1;

    // Only a stretch that starts at 0 or later and is not empty is left out.
    bool has_inner_cut() const { return cut_start_ms >= 0 && cut_end_ms > cut_start_ms; }
};

// Decodes inputPath, outputPath, startMs, endMs, cutStartMs and cutEndMs, in this order.
Result<TrimRequest> decode_trim_request(const json_decode::CommandArgs& args);

// A request that passed its checks: the paths as ffmpeg gets them, and, for a cut with an inner
// stretch, the folder of the temporary files (the output's own).
struct TrimPlan {
    std::string input;
    std::string output;
    std::optional<std::filesystem::path> temp_directory;
};

// The checks, in order: an input path, a range that is not empty, a folder part of the output
// when there is an inner stretch; then the input in the file-system scope and the output in the
// application data directory. Nothing is touched before all of them passed.
Result<TrimPlan> check_trim_request(shell::AppHandle& app, const TrimRequest& request);

// The task command: keeps startMs to endMs by stream copy, leaving out the inner stretch when
// one is given (two segments joined through a list file, all three removed afterwards), and
// answers outputPath unchanged.
asio::awaitable<Result<Json>> trim_video(shell::Call& call);

}  // namespace pelmora::video
