#pragma once

#include <filesystem>
#include <string_view>

#include "shell/command.hpp"

namespace pelmora::plugins::fs {

// Reads the path argument `path_key` with its optional base directory `base_key`, and answers the
// path to operate on: absolute, with `.`, `..` and every symbolic link of its folders resolved.
// The result must lie in the scope (or be a picked file); so must the target of a final symbolic
// link, so a link can never lead the page outside.
Result<std::filesystem::path> scoped_path(shell::Call& call, std::string_view path_key, std::string_view base_key);

}  // namespace pelmora::plugins::fs
