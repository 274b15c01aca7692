#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora::video {

// The bytes as UTF-8 text, each ill-formed sequence replaced by U+FFFD (one replacement per
// maximal ill-formed subpart, the Unicode-recommended practice).
std::string to_utf8_lossy(std::string_view bytes);

// Lines split at "\n", a "\r" right before it dropped with it; a last piece without "\n" is a
// line; an empty text has none.
std::vector<std::string_view> split_lines(std::string_view text);

// The last five lines of an error output, in order, joined with "\n".
std::string stderr_tail(std::string_view text);

}  // namespace pelmora::video
