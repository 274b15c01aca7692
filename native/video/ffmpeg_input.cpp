/*
 * Builds ffmpeg argument lists as separate strings, with the input's restrictions kept next to the
 * input they guard.
 */
#include "ffmpeg_input.hpp"

#include <fmt/format.h>

namespace pelmora::video {
namespace {

std::vector<std::string> local_input(std::vector<std::string> forced, const std::string& demuxers, const std::string& path)
{
    // ffmpeg applies options to the next input named, so the whitelists must stand before "-i";
    // placed after the path they would not restrict it.
    forced.insert(forced.end(), { "-protocol_whitelist", "file", "-format_whitelist", demuxers, "-i", path });
    return forced;
}

}  // namespace

std::vector<std::string> video_input(const std::string& path) { return local_input({}, std::string(kVideoDemuxers), path); }

std::vector<std::string> segment_list_input(const std::string& list)
{
    // The concat demuxer hands both whitelists on to the segments it opens.
    return local_input({ "-f", "concat", "-safe", "1" }, fmt::format("concat,{}", kVideoDemuxers), list);
}

// With {"-y"}, an input and {"out.mp4"} the result is "-y", the input's arguments, "out.mp4".
std::vector<std::string> ffmpeg_arguments(
    std::initializer_list<std::string> before, const std::vector<std::string>& input, std::initializer_list<std::string> after)
{
    std::vector<std::string> args(before);
    args.insert(args.end(), input.begin(), input.end());
    args.insert(args.end(), after.begin(), after.end());
    return args;
}

}  // namespace pelmora::video
