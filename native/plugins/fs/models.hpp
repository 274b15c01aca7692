#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

#include "core/json.hpp"
#include "core/result.hpp"
#include "core/unique_fd.hpp"

namespace pelmora::plugins::fs {

// Wire records (camelCase keys, as the page reads them):
//   FileInfo  {isFile, isDirectory, isSymlink, size, mtime, atime, birthtime, readonly}; times in
//             milliseconds since the Unix epoch, null when the system does not know them.
//   DirEntry  {name, isDirectory, isFile, isSymlink}
//   LineRead  {line, done}: `line` is null once `done`.

// An open file of the page: a descriptor with the access it was opened for.
struct OpenFile {
    OpenFile(int fd, bool readable, bool writable)
        : handle(fd)
        , readable(readable)
        , writable(writable)
    {
    }

    int fd() const { return handle.get(); }

    const UniqueFd handle;
    const bool readable;
    const bool writable;
};

// A file read line by line.
struct LineReader {
    std::mutex mutex;
    std::ifstream stream;
};

using Resource = std::variant<std::shared_ptr<OpenFile>, std::shared_ptr<LineReader>>;

}  // namespace pelmora::plugins::fs
