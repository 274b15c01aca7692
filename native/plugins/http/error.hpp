/*
 * Holds the error texts that the commands answer to the page. A text with {} is a format string
 * that takes one argument; kCancelled has none and is returned unchanged.
 */
#pragma once

#include <string_view>

namespace pelmora::plugins::http {

inline constexpr std::string_view kUrlNotAllowed = "url not allowed on the configured scope: {}";
inline constexpr std::string_view kInvalidUrl = "invalid url: {}";
inline constexpr std::string_view kUnsupportedMethod = "unsupported HTTP method: {}";
inline constexpr std::string_view kInvalidHeader = "invalid header: {}";
inline constexpr std::string_view kUnknownRequest = "unknown request id: {}";
inline constexpr std::string_view kUnknownResponse = "unknown response id: {}";
inline constexpr std::string_view kCancelled = "Request cancelled";

}  // namespace pelmora::plugins::http
