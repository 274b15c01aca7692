#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora::plugins::os {

inline constexpr std::string_view kPlatform = "linux";
inline constexpr std::string_view kOsType = "linux";
inline constexpr std::string_view kFamily = "unix";
inline constexpr std::string_view kExeExtension = "";

using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The user's locale as a BCP-47 tag ("en_US.UTF-8" gives "en-US"), from LC_ALL, LC_MESSAGES, then
// LANG; nothing when none is set or the setting is the portable "C"/"POSIX" locale.
std::optional<std::string> locale_from(const Environment& environment);

// The distribution's version (VERSION_ID of an os-release file), else the kernel release.
std::string version_from(std::string_view os_release_text, std::string_view kernel_release);

}  // namespace pelmora::plugins::os
