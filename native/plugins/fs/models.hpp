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

namespace pelmora::plugins::fs {

// Wire records (camelCase keys, as the page reads them):
//   FileInfo  {isFile, isDirectory, isSymlink, size, mtime, atime, birthtime, readonly}; times in
//             milliseconds since the Unix epoch, null when the system does not know them.
//   DirEntry  {name, isDirectory, isFile, isSymlink}
//   LineRead  {line, done}: `line` is null once `done`.

// An open file of the page: a descriptor with the access it was opened for.
struct OpenFile {
    OpenFile(int fd, bool readable, bool writable) : fd(fd), readable(readable), writable(writable) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    const int fd;
    const bool readable;
    const bool writable;
};

// A file read line by line.
struct LineReader {
    std::mutex mutex;
    std::ifstream stream;
};

using Resource = std::variant<std::shared_ptr<OpenFile>, std::shared_ptr<LineReader>>;

// The page's open files, by the ids it was given. Ids are never reused within a run.
class Resources {
public:
    std::uint32_t add(Resource resource);
    std::optional<Resource> get(std::uint32_t id) const;
    bool close(std::uint32_t id);

private:
    mutable std::mutex m_mutex;
    std::uint32_t m_next = 1;
    std::map<std::uint32_t, Resource> m_open;
};

}  // namespace pelmora::plugins::fs
