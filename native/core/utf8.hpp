#pragma once

#include <string>
#include <string_view>

// Every text put into JSON must be valid UTF-8; bytes from files, peers and child processes
// need not be.
namespace pelmora {

// Whether `text` is well-formed UTF-8: no overlong forms, surrogates or code points past U+10FFFF.
bool is_utf8(std::string_view text);

// The bytes as UTF-8 text, each ill-formed sequence replaced by U+FFFD: one replacement per
// maximal ill-formed subpart, the Unicode-recommended practice.
std::string utf8_lossy(std::string_view bytes);

// A text as a failure message may echo it: at most `max_bytes` bytes (cut at a character
// boundary), then "…" and the whole length, so that a huge input never comes back whole.
std::string clipped(std::string_view text, std::size_t max_bytes = 200);

}  // namespace pelmora
