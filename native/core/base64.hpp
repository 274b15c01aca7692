#pragma once

#include <string>
#include <string_view>

#include "result.hpp"

// Bytes cross the IPC boundary and stored records as base64 text: the standard alphabet with
// padding.
namespace pelmora {

std::string to_base64(std::string_view bytes);

// White space, foreign characters and a missing final padding are refused ("invalid base64 data").
Result<std::string> from_base64(std::string_view text);

// The lenient reading that texts from other systems (the payload of a sign-in token) need: the
// text ends at its first "=", padding may be missing and the bits left after the last whole byte
// are dropped. Any other character outside the standard alphabet is refused ("invalid base64
// data").
Result<std::string> from_base64_lenient(std::string_view text);

}  // namespace pelmora
