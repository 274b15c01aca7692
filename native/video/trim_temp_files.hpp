#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/result.hpp"

// The temporary files of a cut that leaves out an inner stretch: two segments and the list that
// joins them, side by side with the output.
namespace pelmora::video {

struct TrimTempFiles {
    std::filesystem::path first_segment;  // "_trim_p1_" n ".mp4"
    std::filesystem::path second_segment;  // "_trim_p2_" n ".mp4"
    std::filesystem::path list;  // "_trim_list_" n ".txt"
};

// The three names for one n, in `directory`.
TrimTempFiles trim_temp_files(const std::filesystem::path& directory, std::uint64_t n);

// Milliseconds since the Unix epoch; 0 while the clock stands before it.
std::uint64_t unix_time_ms();

// Hands out the n of the temporary names: the current millisecond, or one more than the last n
// when the clock has not moved past it. Two trims into one folder within the same millisecond
// (or after the clock went back) would otherwise write and then remove each other's segments.
class TrimStamps {
public:
    std::uint64_t next(std::uint64_t now_ms);

private:
    // The smallest n that may still be handed out.
    std::atomic<std::uint64_t> m_lowest { 0 };
};

// The one instance of the process.
TrimStamps& trim_stamps();

// A path as it stands between the single quotes of a list line: each ' becomes '\''.
std::string escape_concat_path(std::string_view path);

// The two lines "file '<first>'" and "file '<second>'" naming the segments by their file names
// alone, which the list's reader takes beside the list; no line end after the second.
std::string concat_list_text(const TrimTempFiles& files);

// Creates or empties the list file and writes it whole. Failures read "concat list: " and the
// cause.
Result<void> write_concat_list(const TrimTempFiles& files);

// Removes the first segment, the second segment and the list, in this order; a file that is
// missing or cannot be removed is passed over.
void remove_trim_temp_files(const TrimTempFiles& files);

}  // namespace pelmora::video
