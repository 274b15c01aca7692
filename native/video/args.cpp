#include "args.hpp"

#include <limits>

#include <fmt/format.h>

#include "core/json_decode.hpp"
#include "shell/app_handle.hpp"

namespace pelmora::video {
namespace {

namespace jd = json_decode;

// The shared decoder has no u32 or f32; these follow its wording.
Result<std::uint32_t> to_u32(const Json& value)
{
    if (!value.is_number_integer())
        return fail(fmt::format("invalid type: {}, expected u32", jd::describe(value)));
    bool in_range = value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()
                                               : value.get<std::int64_t>() >= 0
            && value.get<std::int64_t>() <= std::int64_t(std::numeric_limits<std::uint32_t>::max());
    if (!in_range)
        return fail(fmt::format("invalid value: {}, expected u32", jd::describe(value)));
    return static_cast<std::uint32_t>(value.get<std::uint64_t>());
}

Result<float> to_f32(const Json& value)
{
    if (!value.is_number())
        return fail(fmt::format("invalid type: {}, expected f32", jd::describe(value)));
    return static_cast<float>(value.get<double>());
}

template <class T, class Convert>
Result<void> optional_field(const Json& object, std::string_view key, T& target, Convert convert)
{
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return {};
    auto converted = convert(*it);
    if (!converted)
        return fail(jd::field_error(key, converted.error()));
    target = *converted;
    return {};
}

}  // namespace

Result<FrameExtractOpts> decode_frame_extract_opts(const Json& value)
{
    if (!value.is_object())
        return fail(fmt::format("invalid type: {}, expected struct FrameExtractOpts", jd::describe(value)));
    FrameExtractOpts opts;
    for (auto step : {
             optional_field(value, "samplesPerSecond", opts.samples_per_second, to_f32),
             optional_field(value, "maxFrames", opts.max_frames, to_u32),
             optional_field(value, "inputSize", opts.input_size, to_u32),
             optional_field(value, "scoreThreshold", opts.score_threshold, to_f32),
             optional_field(value, "motionProbes", opts.motion_probes, to_u32),
         }) {
        if (!step)
            return fail(step.error());
    }
    return opts;
}

Result<ValidateArgs> decode_validate_args(const shell::Invoke& invoke)
{
    const jd::CommandArgs args { "validate_video_frames", invoke.args, invoke.bytes_payload.has_value() };
    ValidateArgs decoded;
    auto path = args.string("path");
    if (!path)
        return fail(path.error());
    decoded.path = std::move(*path);

    auto opts = args.value("opts");
    if (!opts)
        return fail(opts.error());
    auto extract = decode_frame_extract_opts(**opts);
    if (!extract)
        return fail(args.invalid("opts", extract.error()));
    decoded.opts = *extract;

    auto channel = args.value("onProgress");
    if (!channel)
        return fail(channel.error());
    auto id = shell::parse_channel(**channel);
    if (!id)
        return fail(args.invalid("onProgress", id.error()));
    decoded.on_progress = *id;
    return decoded;
}

}  // namespace pelmora::video
