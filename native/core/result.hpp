#pragma once

#include <string>
#include <utility>

#include <tl/expected.hpp>

namespace pelmora {

// Errors are values: a failure is the text that reaches the caller (and, for commands, the page).
template <class T>
using Result = tl::expected<T, std::string>;

using Unexpected = tl::unexpected<std::string>;

inline Unexpected fail(std::string message) { return Unexpected(std::move(message)); }

}  // namespace pelmora
