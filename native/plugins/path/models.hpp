#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "core/result.hpp"
#include "shell/paths.hpp"

namespace pelmora::plugins::path {

// The base directories that the page names, by their wire names. The file-system plug-in resolves
// its `baseDir` arguments through the same table.
inline constexpr std::array<std::string_view, 9> kBaseDirectories {
    "AppConfig",
    "AppData",
    "AppLocalData",
    "AppCache",
    "AppLog",
    "Resource",
    "Download",
    "Home",
    "Temp",
};

// Answers the directory of a wire name ("AppData"); an unknown name or an unknown root is an error.
Result<std::filesystem::path> base_directory(const shell::Paths& paths, std::string_view name);

// Lexical forms, as the path commands answer them: no "." or ".." components where they can be
// folded, and no trailing separator except for the root.
std::filesystem::path normalize(const std::filesystem::path& path);

}  // namespace pelmora::plugins::path
