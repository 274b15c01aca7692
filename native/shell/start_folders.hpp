#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "paths.hpp"

namespace pelmora::shell {

// Start-up stops with status 1 and this line when a folder it needs is a file.
inline constexpr std::string_view kNotAFolder = "Cannot start: {} is not a folder\n";

// The folders the application keeps its data in, or that the web view and the display stack
// write to, from the first start on: the application data folder, the web view's data and cache
// folders inside it (with the folder where it keeps media keys), and the runtime folder. Each may
// be missing (it is created), but never a file.
std::vector<std::filesystem::path> folders_needed_at_start(const Paths& paths);

// The first path among `folders`, or among their parents, that exists and is not a folder
// (links followed); nullopt when every one is a folder or does not exist yet.
std::optional<std::filesystem::path> first_non_folder(const std::vector<std::filesystem::path>& folders);

}  // namespace pelmora::shell
