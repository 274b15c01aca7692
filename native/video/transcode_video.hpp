#pragma once

#include <string>
#include <utility>

#include <asio/awaitable.hpp>

#include "core/json.hpp"
#include "core/result.hpp"
#include "shell/app_handle.hpp"
#include "shell/command.hpp"

namespace pelmora::video {

// The checks of a compatibility copy, in order: both paths given, two different texts; then the
// input in the file-system scope, the output in the application data directory, and the two not
// naming one file. Answers the input and output as ffmpeg gets them.
Result<std::pair<std::string, std::string>> check_transcode_paths(shell::AppHandle& app, const std::string& input, const std::string& output);

// The task command: re-encodes inputPath into plain H.264 in an MP4 at outputPath and answers
// outputPath unchanged.
asio::awaitable<Result<Json>> transcode_video_for_compatibility(shell::Call& call);

}  // namespace pelmora::video
