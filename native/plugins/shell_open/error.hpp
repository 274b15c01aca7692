/*
 * Holds the texts for refused and failed opens. In kLaunchFailed the link comes first and the
 * cause second.
 */
#pragma once

#include <string_view>

namespace pelmora::plugins::shell_open::error {

inline constexpr std::string_view kNotAllowed = "Not allowed to open {}: only web, mail and telephone links are opened";
inline constexpr std::string_view kOpenWithUnsupported = "Opening with a chosen program is not supported";
inline constexpr std::string_view kLaunchFailed = "Failed to open {}: {}";

}  // namespace pelmora::plugins::shell_open::error
