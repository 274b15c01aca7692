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

}  // namespace pelmora
