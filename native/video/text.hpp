#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora::video {

// Lines split at "\n", a "\r" right before it dropped with it; a last piece without "\n" is a
// line; an empty text has none.
std::vector<std::string_view> split_lines(std::string_view text);

// The last five lines of an error output, in order, joined with "\n".
std::string stderr_tail(std::string_view text);

}  // namespace pelmora::video
