#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace pelmora {

// Writes every byte to `fd`, going on after short and interrupted writes; answers the system's
// error of the write that failed.
inline std::error_code write_all(int fd, std::string_view data)
{
    while (!data.empty()) {
        auto written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return std::error_code(errno, std::generic_category());
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Creates `path` or empties it, then writes `data` whole; answers the system's error.
inline std::error_code write_file(const std::filesystem::path& path, std::string_view data)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return std::error_code(errno, std::generic_category());
    auto failed = write_all(fd, data);
    // A full disk or a quota may first show when the file is closed.
    if (::close(fd) != 0 && !failed)
        failed = std::error_code(errno, std::generic_category());
    return failed;
}

}  // namespace pelmora
