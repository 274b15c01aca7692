#pragma once

#include <string>
#include <string_view>

#include "core/result.hpp"

// Byte and text forms that cross the IPC boundary: bytes travel as base64 text, and every text
// put into an answer must be valid UTF-8.
namespace pelmora::plugins {

std::string to_base64(std::string_view bytes);
// Standard alphabet with padding; white space and a missing final padding are refused.
Result<std::string> from_base64(std::string_view text);

// Replaces each invalid UTF-8 sequence with U+FFFD, so file contents and names always serialise.
std::string utf8_lossy(std::string_view bytes);

}  // namespace pelmora::plugins
