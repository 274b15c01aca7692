#pragma once

#include <cstddef>
#include <string>

namespace pelmora {

// `bytes` bytes from the system's secure random source, as base64 text (standard alphabet).
std::string random_token(std::size_t bytes);

}  // namespace pelmora
