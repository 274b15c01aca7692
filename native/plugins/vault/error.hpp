/*
 * Message patterns that callers fill through fmt::runtime, so the compiler does not check them:
 * each use must pass as many arguments as there are placeholders, in their order, or fmt throws at
 * run time.
 */
#pragma once

#include <string_view>

namespace pelmora::plugins::vault::error {

inline constexpr std::string_view kSaltFile = "Failed to prepare the vault salt file {}: {}";
inline constexpr std::string_view kPassword = "Failed to hold the vault password: {}";
inline constexpr std::string_view kKey = "Failed to derive the vault key: {}";
inline constexpr std::string_view kPathNotAllowed = "Vault snapshot path {} is not allowed: snapshots lie directly in the application data directory";
// Takes the path, then the short cause that open_snapshot reports.
inline constexpr std::string_view kCorrupt = "Vault snapshot {} cannot be read, {}; it was left as it is";
inline constexpr std::string_view kNotInitialized = "Vault snapshot {} is not initialized";
inline constexpr std::string_view kClientNotFound = "Vault client {} not found";
inline constexpr std::string_view kSaveFailed = "Failed to save vault snapshot {}: {}";
inline constexpr std::string_view kUnsupported = "The vault only reads and removes stored records: {} is not supported";

}  // namespace pelmora::plugins::vault::error
