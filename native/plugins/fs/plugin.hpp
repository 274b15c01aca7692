#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::fs {

inline constexpr const char* kName = "fs";

// read_text_file, write_text_file, read_file, write_file, exists, mkdir, read_dir, remove, rename,
// copy_file, stat, open, create, write, close, read_text_file_lines, read_text_file_lines_next.
// Every path is checked against the call's file-system scope after canonicalisation; files the
// user picked in a dialog are admitted too. Bytes travel as base64 text.
shell::Plugin plugin();

}  // namespace pelmora::plugins::fs
