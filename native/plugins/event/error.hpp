/*
 * Holds the error texts of the event commands; the braces in the last one are filled with the
 * command name when it is formatted.
 */
#pragma once

#include <string_view>

namespace pelmora::plugins::event {

inline constexpr std::string_view kEventNameRule = "Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`.";
inline constexpr std::string_view kExpectedString = "expected a string";
inline constexpr std::string_view kExpectedId = "expected a non-negative integer";
inline constexpr std::string_view kArgsNotObject = "invalid args for command `{}`: expected an object";

}  // namespace pelmora::plugins::event
