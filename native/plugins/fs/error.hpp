#pragma once

#include <string_view>

namespace pelmora::plugins::fs {

inline constexpr std::string_view kForbiddenPath = "path not allowed by the file-system scope: {}";
inline constexpr std::string_view kRelativePath = "path must be absolute or have a base directory: {}";
inline constexpr std::string_view kInvalidPath = "invalid path: {}";
inline constexpr std::string_view kUnknownResource = "unknown file resource id: {}";
inline constexpr std::string_view kNotWritable = "file resource {} was not opened for writing";
// Operation failures: the operation, the path and the operating system's cause.
inline constexpr std::string_view kFailed = "failed to {} {}: {}";

}  // namespace pelmora::plugins::fs
