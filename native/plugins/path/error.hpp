/*
 * Holds the error texts of the path commands. Each "{}" is filled at run time, so the compiler
 * does not check it against the arguments.
 */
#pragma once

#include <string_view>

namespace pelmora::plugins::path {

inline constexpr std::string_view kUnknownDirectory = "unknown base directory: {}";
inline constexpr std::string_view kNoParent = "path has no parent: {}";
inline constexpr std::string_view kNoExtension = "path has no extension: {}";
inline constexpr std::string_view kNoFileName = "path has no file name: {}";
inline constexpr std::string_view kEmptyPaths = "no paths given";

}  // namespace pelmora::plugins::path
