#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <asio/awaitable.hpp>

#include "core/json.hpp"
#include "core/result.hpp"
#include "shell/app_handle.hpp"
#include "shell/command.hpp"

namespace pelmora::video {

// The task command: decodes path, opts and onProgress, runs the frame validation on the blocking
// pool and answers its result, reporting {current, total} on the channel as frames are analysed and
// motion probes finish. The video must lie in the file-system scope (or be a picked file).
asio::awaitable<Result<Json>> validate_video_frames(shell::Call& call);

// The detector model: `models/rfdetr-nano.onnx` in the resource directory. Development builds
// also look in "../models" and "models" relative to the working directory.
std::filesystem::path find_model_path(const shell::Paths& paths);

// Sends one progress message; a message that cannot be delivered is dropped.
void send_validation_progress(shell::AppHandle& app, std::uint64_t channel, std::uint64_t current, std::uint64_t total);

}  // namespace pelmora::video
