/*
 * Decodes a command's JSON arguments into typed structs, with TRY returning the first failure at
 * once. The nested options object is decoded by handing decode_frame_extract_opts to the argument
 * reader. Types are checked here but ranges are not: an inputSize of 0 decodes without error.
 */
#include "args.hpp"

#include "core/json_decode.hpp"
#include "shell/app_handle.hpp"

namespace pelmora::video {
namespace {

namespace jd = json_decode;

// A member that is missing or null keeps its default.
template <class T> Result<void> read_optional(const Json& object, std::string_view key, T& target)
{
    if (auto value = TRY(jd::optional_field<T>(object, key)))
        target = *value;
    return {};
}

}  // namespace

Result<FrameExtractOpts> decode_frame_extract_opts(const Json& value)
{
    TRY(jd::expect_object(value, "struct FrameExtractOpts"));
    // Starts from the struct's own defaults, so a null inputSize leaves 384 in place.
    FrameExtractOpts opts;
    TRY(read_optional(value, "samplesPerSecond", opts.samples_per_second));
    TRY(read_optional(value, "maxFrames", opts.max_frames));
    TRY(read_optional(value, "inputSize", opts.input_size));
    TRY(read_optional(value, "scoreThreshold", opts.score_threshold));
    TRY(read_optional(value, "motionProbes", opts.motion_probes));
    return opts;
}

Result<ValidateArgs> decode_validate_args(const jd::CommandArgs& args)
{
    ValidateArgs decoded;
    decoded.path = TRY(args.required<std::string>("path"));
    decoded.opts = TRY(args.record("opts", decode_frame_extract_opts));
    decoded.on_progress = TRY(args.record("onProgress", shell::parse_channel));
    return decoded;
}

}  // namespace pelmora::video
