#pragma once

#include <asio/awaitable.hpp>

#include "core/json.hpp"
#include "core/result.hpp"
#include "shell/command.hpp"

namespace pelmora::video {

// The task command: decodes url and key, and answers {dir, count} of the key's frames folder in
// the application data directory, from the cache or after downloading and decoding the video.
asio::awaitable<Result<Json>> extract_video_frames(shell::Call& call);

}  // namespace pelmora::video
