#pragma once

#include <string>

#include <asio/awaitable.hpp>

#include "core/json.hpp"
#include "core/result.hpp"
#include "shell/command.hpp"

namespace pelmora::video {

// The name pattern of a picture sequence as ffmpeg reads it, and the name of picture `index` as
// the page writes it.
inline constexpr const char* kPictureNamePattern = "frame-%06d.jpg";
std::string picture_name(int index);

// The task command: encodes the numbered JPEG pictures in framesDir (a folder in the application
// data directory) at fps pictures a second into an H.264 MP4 at outputPath, with the sound of
// audioPath when it is given and has any, and answers outputPath unchanged. The folder is
// removed afterwards, whether the encode succeeded or not, once its own path passed the checks.
asio::awaitable<Result<Json>> encode_overlay_video(shell::Call& call);

}  // namespace pelmora::video
