#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The ffmpeg argument lists of cutting, joining and re-encoding a video. They are a contract with
// the program and are compared exactly in tests.
namespace pelmora::video {

// Milliseconds as seconds with exactly three decimals and no exponent: 1500 is "1.500", -500 is
// "-0.500".
std::string time_text(std::int64_t ms);

// The span from `from_ms` to `to_ms` as a time text. Taken in floating point, so that no pair of
// 64-bit values overflows.
std::string span_text(std::int64_t from_ms, std::int64_t to_ms);

// One stream-copy pass from `start` for `duration`, written with the index at the front.
std::vector<std::string> cut_single_segment_arguments(
    const std::string& start, const std::string& input, const std::string& duration, const std::string& output);

// One segment of a two-part cut; segments are only joined, so they keep the index at the end.
std::vector<std::string> cut_segment_arguments(const std::string& start, const std::string& input, const std::string& duration, const std::string& segment);

// The segments named in the list file, joined by stream copy with the index at the front.
std::vector<std::string> concat_segments_arguments(const std::string& list, const std::string& output);

// The first video stream re-encoded to even-sided, limited-range 4:2:0 H.264 at a constant frame
// rate; audio, subtitles, data streams and metadata are dropped.
std::vector<std::string> transcode_arguments(const std::string& input, const std::string& output);

// A numbered picture sequence (`pattern`, counted from 0) at `fps` pictures a second, encoded like
// a compatibility copy; the first audio stream of `audio`, when given and when it has one, comes
// along, cut to the pictures' length.
std::vector<std::string> picture_sequence_arguments(
    const std::string& pattern, const std::string& fps, const std::optional<std::string>& audio, const std::string& output);

}  // namespace pelmora::video
