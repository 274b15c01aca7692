#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json.hpp"
#include "core/result.hpp"
#include "frame_validation.hpp"
#include "core/json_decode.hpp"

namespace pelmora::video {

// The arguments of `validate_video_frames`, decoded in the order path, opts, onProgress. Each
// failure is the whole answer: "invalid args `<key>` for command `<command>`: <cause>".
struct ValidateArgs {
    std::string path;
    FrameExtractOpts opts;
    std::uint64_t on_progress = 0;
};
Result<ValidateArgs> decode_validate_args(const json_decode::CommandArgs& args);

// A `FrameExtractOpts` object: each member may be missing or null for its default; other
// members are ignored. The cause names the member ("field `maxFrames`: invalid type: ...").
Result<FrameExtractOpts> decode_frame_extract_opts(const Json& value);

}  // namespace pelmora::video
