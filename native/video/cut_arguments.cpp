/*
 * Builds argument lists for ffmpeg and formats the times they contain; nothing here starts a
 * process. Cutting and joining copy the streams without re-encoding, while the transcode and the
 * picture sequence encode to H.264. Option order matters throughout, since ffmpeg applies options
 * to the next input or output named after them.
 */
#include "cut_arguments.hpp"

#include <fmt/format.h>

#include "ffmpeg_input.hpp"

namespace pelmora::video {

std::string time_text(std::int64_t ms) { return fmt::format("{:.3f}", static_cast<double>(ms) / 1000.0); }

// Subtracts as doubles, so extreme values cannot overflow a signed integer. From 1250 to 4000
// gives "2.750".
std::string span_text(std::int64_t from_ms, std::int64_t to_ms)
{
    return fmt::format("{:.3f}", (static_cast<double>(to_ms) - static_cast<double>(from_ms)) / 1000.0);
}

std::vector<std::string> cut_single_segment_arguments(
    const std::string& start, const std::string& input, const std::string& duration, const std::string& output)
{
    // With -ss ahead of the input, ffmpeg seeks instead of decoding up to the start, and a copied
    // stream can only begin cleanly at a keyframe.
    return ffmpeg_arguments(
        { "-ss", start }, video_input(input), { "-t", duration, "-c", "copy", "-avoid_negative_ts", "make_zero", "-movflags", "+faststart", "-y", output });
}

std::vector<std::string> cut_segment_arguments(const std::string& start, const std::string& input, const std::string& duration, const std::string& segment)
{
    return ffmpeg_arguments({ "-ss", start }, video_input(input), { "-t", duration, "-c", "copy", "-avoid_negative_ts", "make_zero", "-y", segment });
}

std::vector<std::string> concat_segments_arguments(const std::string& list, const std::string& output)
{
    return ffmpeg_arguments({}, segment_list_input(list), { "-c", "copy", "-movflags", "+faststart", "-y", output });
}

std::vector<std::string> transcode_arguments(const std::string& input, const std::string& output)
{
    // 4:2:0 video needs even sides, so the scale filter rounds each down: 161 becomes 160.
    return ffmpeg_arguments({ "-hide_banner", "-loglevel", "warning", "-fflags", "+genpts" }, video_input(input),
        { "-map", "0:v:0", "-c:v", "libx264", "-preset", "veryfast", "-crf", "20", "-vf",
            "scale=trunc(iw/2)*2:trunc(ih/2)*2:in_range=auto:out_range=tv,format=yuv420p", "-fps_mode", "cfr", "-avoid_negative_ts", "make_zero", "-movflags",
            "+faststart", "-map_metadata", "-1", "-an", "-sn", "-dn", "-y", output });
}

std::vector<std::string> picture_sequence_arguments(
    const std::string& pattern, const std::string& fps, const std::optional<std::string>& audio, const std::string& output)
{
    // The pictures must remain the first input and the audio the second, because the maps below
    // refer to them as 0 and 1.
    std::vector<std::string> args { "-hide_banner", "-loglevel", "warning", "-framerate", fps, "-start_number", "0", "-i", pattern };
    if (audio)
        args.insert(args.end(), { "-i", *audio });
    args.insert(args.end(), { "-map", "0:v:0" });
    // The "?" keeps a source without sound from failing the encode.
    if (audio)
        args.insert(args.end(), { "-map", "1:a:0?", "-c:a", "aac", "-b:a", "160k", "-shortest" });
    args.insert(args.end(),
        { "-c:v", "libx264", "-preset", "veryfast", "-crf", "20", "-vf", "scale=trunc(iw/2)*2:trunc(ih/2)*2:in_range=auto:out_range=tv,format=yuv420p",
            "-movflags", "+faststart", "-map_metadata", "-1", "-sn", "-dn", "-y", output });
    return args;
}

}  // namespace pelmora::video
