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

}  // namespace pelmora
