/*
 * Opens and reads files while refusing what is not a regular file, such as a directory, FIFO or
 * device. Reading goes through open_regular_file(), which checks the descriptor it has opened,
 * while check_regular_file() asks about the path alone.
 */
#include "regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pelmora {
namespace {

class FileCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "pelmora.file"; }
    std::string message(int) const override { return "not a regular file"; }
};

std::error_code last_error() { return { errno, std::generic_category() }; }

}  // namespace

std::error_code not_a_regular_file()
{
    // An error_code keeps a pointer to its category, and categories compare by address, so one
    // lasting instance is needed.
    static const FileCategory category;
    return { 1, category };
}

std::error_code check_regular_file(const std::filesystem::path& path)
{
    struct stat info { };
    // stat() follows symbolic links, so a link to a regular file passes.
    if (::stat(path.c_str(), &info) != 0)
        return last_error();
    return S_ISREG(info.st_mode) ? std::error_code() : not_a_regular_file();
}

tl::expected<UniqueFd, std::error_code> open_regular_file(const std::filesystem::path& path)
{
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; it changes nothing for the
    // reads of a regular file. O_NOCTTY keeps a terminal device from becoming ours.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd)
        return tl::unexpected(last_error());
    struct stat info { };
    // Asking the open descriptor rather than the path ties the answer to the file that is read
    // later, even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0)
        return tl::unexpected(last_error());
    if (!S_ISREG(info.st_mode))
        return tl::unexpected(not_a_regular_file());
    return fd;
}

tl::expected<std::string, std::error_code> read_regular_file(const std::filesystem::path& path)
{
    auto fd = open_regular_file(path);
    if (!fd)
        return tl::unexpected(fd.error());
    std::string text;
    char buffer[16384];
    for (;;) {
        auto got = ::read(fd->get(), buffer, sizeof buffer);
        // A read that a signal interrupted before it got data is repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return tl::unexpected(last_error());
        if (got == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace pelmora
