#pragma once

#include <string>

#include "core/result.hpp"
#include "shell/app_handle.hpp"
#include "shell/paths.hpp"

// Paths from the page that are handed to ffmpeg, which reads and writes wherever it is told.
namespace pelmora::video {

// A path from the page as it may be handed to ffmpeg: absolute, canonical (so never beginning
// with "-", which ffmpeg would read as an option) and free of control characters.
Result<std::string> ffmpeg_input_path(const std::string& path);

// A video that ffmpeg may read: an ffmpeg_input_path that the file-system scope admits (the
// application's folders, or a file the user picked in a dialog) and that is not a FIFO, a device or
// a folder, links followed.
Result<std::string> scoped_input_path(shell::AppHandle& app, const std::string& path);

// A file that ffmpeg may write (and overwrite): an ffmpeg_input_path strictly inside the
// application data directory, links resolved, so that neither ".." nor a link leads out of it.
Result<std::string> app_data_output_path(const shell::Paths& paths, const std::string& path);

}  // namespace pelmora::video
