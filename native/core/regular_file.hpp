#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include <tl/expected.hpp>

#include "unique_fd.hpp"

// Files that the application reads by name from places other code can write to. A FIFO or a
// device put under such a name must not hold a reader or feed it endless bytes.
namespace pelmora {

// The failure of an entry that exists but is not a regular file; its message is
// "not a regular file".
std::error_code not_a_regular_file();

// Nothing when `path`, links followed, names a regular file; else the system's error of the look-up
// or not_a_regular_file(). Only the metadata is read: nothing is opened.
std::error_code check_regular_file(const std::filesystem::path& path);

// Opens `path` for reading when it names a regular file, links followed. The open does not wait
// for a writer, so a FIFO answers not_a_regular_file() at once.
tl::expected<UniqueFd, std::error_code> open_regular_file(const std::filesystem::path& path);

// The whole of a file that open_regular_file admits.
tl::expected<std::string, std::error_code> read_regular_file(const std::filesystem::path& path);

}  // namespace pelmora
