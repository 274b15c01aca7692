#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// How every ffmpeg run of the video module opens its input. Left to itself, ffmpeg follows what a
// file names: an HLS playlist or an ffconcat list reads further files and hosts, and a device or a
// FIFO is read without end. So an input is read as a local file only, and only by the demuxers of
// the containers the application accepts.
namespace pelmora::video {

// The demuxers of the accepted containers: MP4 and QuickTime, Matroska and WebM, AVI.
inline constexpr std::string_view kVideoDemuxers = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi";

// "-protocol_whitelist", "file", "-format_whitelist", the demuxers, "-i", the path.
std::vector<std::string> video_input(const std::string& path);

// The application's own list of the segments to join. The concat demuxer runs in its safe mode,
// in which the list may name only plain relative files (the segments beside it), and the segments
// are held to the accepted containers like any other input.
std::vector<std::string> segment_list_input(const std::string& list);

// An argument list: the options before the input, the input, the rest.
std::vector<std::string> ffmpeg_arguments(
    std::initializer_list<std::string> before, const std::vector<std::string>& input, std::initializer_list<std::string> after);

}  // namespace pelmora::video
