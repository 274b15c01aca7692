#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"
#include "shell/app_handle.hpp"

namespace pelmora::app {

inline constexpr std::string_view kReadStoredTokensFailed = "Failed to read stored auth tokens: {}";
inline constexpr std::string_view kStoredTokensInvalid = "Stored auth tokens were invalid, removing them: {}";
inline constexpr std::string_view kConfigurePersistenceFailed = "Failed to configure auth token persistence: {}";
inline constexpr std::string_view kNoAppDataPath = "could not resolve app data path: {}";
inline constexpr std::string_view kNoAppLocalDataPath = "could not resolve app local data path: {}";
inline constexpr const char* kVaultSaltFileName = "salt.txt";
inline constexpr const char* kDeepLinkEvent = "deep-link";
inline constexpr std::string_view kUrlSchemePrefix = "pelmora://";

// Where the start-up hook writes its lines (standard error in the application).
using LineSink = std::function<void(const std::string& line)>;

// The start-up hook: installs the crash recorder, loads the stored sign-in record, adds the vault
// and subscribes to deep links. Panics when a directory cannot be resolved; answers the vault's
// failure as an error.
Result<void> on_app_setup(shell::AppHandle& app, const LineSink& write_line);
Result<void> on_app_setup(shell::AppHandle& app);

// The deep-link plug-in's payload: an array of URL texts. Emits "deep-link" with each URL as
// browsers serialise it, in order; emits nothing when the payload is no array or any element is
// no text or no absolute URL.
void forward_deep_links(shell::AppHandle& app, const Json& payload);
// Emits "deep-link" with each argument of a second launch that begins with "pelmora://".
void forward_second_instance_links(shell::AppHandle& app, std::vector<std::string> args, std::string cwd);

}  // namespace pelmora::app
