/*
 * Holds the updater's message texts, whose {} places are filled in order by a formatter.
 * kRequestFailed and kEndpointStatus take two values, the address first; the others take one. A
 * change to the number or order of places has to be matched wherever the text is formatted.
 */
#pragma once

#include <string_view>

namespace pelmora::plugins::updater::error {

inline constexpr std::string_view kNotConfigured = "Updater is not configured: {}";
inline constexpr std::string_view kRequestFailed = "Update request to {} failed: {}";
inline constexpr std::string_view kEndpointStatus = "Update endpoint {} answered status {}";
inline constexpr std::string_view kInvalidDescription = "Invalid update description: {}";
inline constexpr std::string_view kUnknownUpdate = "Unknown update {}: check for updates first";
inline constexpr std::string_view kNotDownloaded = "Update {} has not been downloaded";
inline constexpr std::string_view kDownloadFailed = "Failed to download update: {}";
inline constexpr std::string_view kBadSignature = "Update signature verification failed: {}";
inline constexpr std::string_view kInstallFailed = "Failed to install update: {}";

}  // namespace pelmora::plugins::updater::error
