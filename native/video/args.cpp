#include "args.hpp"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "error.hpp"
#include "shell/app_handle.hpp"

namespace pelmora::video {
namespace {

// How a value is named in decoding messages, in the wording the other modules' decoders use.
std::string describe(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return fmt::format("boolean `{}`", value.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return fmt::format("integer `{}`", value.dump());
    case Json::value_t::number_float:
        return fmt::format("floating point `{}`", value.dump());
    case Json::value_t::string:
        return fmt::format("string {}", value.dump(-1, ' ', false, Json::error_handler_t::replace));
    case Json::value_t::array:
        return "sequence";
    case Json::value_t::object:
        return "map";
    default:
        return "value";
    }
}

Unexpected invalid_type(const Json& value, std::string_view expected)
{
    return fail(fmt::format("invalid type: {}, expected {}", describe(value), expected));
}

Result<std::uint32_t> to_u32(const Json& value)
{
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n > std::numeric_limits<std::uint32_t>::max())
            return fail(fmt::format("invalid value: {}, expected u32", describe(value)));
        return static_cast<std::uint32_t>(n);
    }
    if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        if (n < 0 || n > std::int64_t(std::numeric_limits<std::uint32_t>::max()))
            return fail(fmt::format("invalid value: {}, expected u32", describe(value)));
        return static_cast<std::uint32_t>(n);
    }
    return invalid_type(value, "u32");
}

Result<float> to_f32(const Json& value)
{
    if (!value.is_number())
        return invalid_type(value, "f32");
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
        return fail(fmt::format("field `{}`: {}", key, converted.error()));
    target = *converted;
    return {};
}

std::string invalid_args(std::string_view key, const std::string& cause)
{
    return fmt::format(fmt::runtime(errors::kInvalidArgs), key, "validate_video_frames", cause);
}

Result<const Json*> lookup(const shell::Invoke& invoke, std::string_view key)
{
    constexpr std::string_view command = "validate_video_frames";
    if (invoke.bytes_payload)
        return fail(invalid_args(key, fmt::format(fmt::runtime(errors::kBytesPayload), command, key)));
    if (invoke.args.is_object()) {
        if (auto it = invoke.args.find(key); it != invoke.args.end())
            return &*it;
    }
    return fail(invalid_args(key, fmt::format(fmt::runtime(errors::kMissingKey), command, key)));
}

}  // namespace

Result<FrameExtractOpts> decode_frame_extract_opts(const Json& value)
{
    if (!value.is_object())
        return invalid_type(value, "struct FrameExtractOpts");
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
    ValidateArgs args;
    auto path = lookup(invoke, "path");
    if (!path)
        return fail(path.error());
    if (!(*path)->is_string())
        return fail(invalid_args("path", invalid_type(**path, "a string").value()));
    args.path = (*path)->get<std::string>();

    auto opts = lookup(invoke, "opts");
    if (!opts)
        return fail(opts.error());
    auto decoded = decode_frame_extract_opts(**opts);
    if (!decoded)
        return fail(invalid_args("opts", decoded.error()));
    args.opts = *decoded;

    auto channel = lookup(invoke, "onProgress");
    if (!channel)
        return fail(channel.error());
    auto id = shell::parse_channel(**channel);
    if (!id)
        return fail(invalid_args("onProgress", id.error()));
    args.on_progress = *id;
    return args;
}

}  // namespace pelmora::video
