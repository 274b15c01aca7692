/*
 * Message templates for the opener's refusals and failures, filled at run time; the arguments must
 * match the placeholders in number and order.
 */
#pragma once

#include <string_view>

namespace pelmora::plugins::opener::error {

inline constexpr std::string_view kUrlNotAllowed = "Not allowed to open url {}";
inline constexpr std::string_view kPathNotAllowed = "Not allowed to open path {}";
inline constexpr std::string_view kNeverOpened = "Not allowed to open path {}: programs and desktop entries are never opened";
// Takes the path, then the system's reason.
inline constexpr std::string_view kNoSuchPath = "Failed to open path {}: {}";
inline constexpr std::string_view kOpenWithUnsupported = "Opening with a chosen program is not supported";
// Takes the target, then the launcher's error.
inline constexpr std::string_view kLaunchFailed = "Failed to open {}: {}";

}  // namespace pelmora::plugins::opener::error
