/*
 * Holds the texts for socket failures. A runtime directory error fails the setup, while a listen
 * error is printed and the application continues.
 */
#pragma once

#include <string_view>

namespace pelmora::plugins::single_instance::error {

inline constexpr std::string_view kSocketPathTooLong = "single-instance socket path is too long: {}";
inline constexpr std::string_view kListenFailed = "Failed to listen for second launches on {}: {}";
inline constexpr std::string_view kRuntimeDir = "Failed to create the runtime directory {}: {}";

}  // namespace pelmora::plugins::single_instance::error
