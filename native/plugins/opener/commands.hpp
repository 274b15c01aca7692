#pragma once

#include <filesystem>
#include <string>

#include "launcher.hpp"
#include "shell/command.hpp"

namespace pelmora::plugins::opener {

Result<Json> open_url(shell::Call& call, Launcher& launcher);
Result<Json> open_path(shell::Call& call, Launcher& launcher);
Result<Json> reveal_item_in_dir(shell::Call& call, Launcher& launcher);

// The canonical form of an existing path that may be handed to a default handler: not a program,
// not a desktop entry, a regular file or a folder.
Result<std::filesystem::path> openable_path(const std::string& path);

}  // namespace pelmora::plugins::opener
