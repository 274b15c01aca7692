/*
 * Wraps the system calls for Unix-domain stream sockets and turns their failures into results
 * carrying the system's error text. Connecting and listening both build the address first and hand
 * back an owned descriptor. Messages carry no length: a reader takes everything up to the end of
 * the stream, so the writer has to shut its side before it can expect an answer.
 */
#include "socket.hpp"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "error.hpp"

namespace pelmora::plugins::single_instance::unix_socket {
namespace {

// The path must leave room for its terminating zero: with Linux's 108-byte `sun_path`, 107 bytes
// fit and 108 are refused rather than cut.
Result<sockaddr_un> address(const std::filesystem::path& path)
{
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    const auto& text = path.native();
    if (text.size() >= sizeof(addr.sun_path))
        return fail(fmt::format(fmt::runtime(error::kSocketPathTooLong), text));
    std::memcpy(addr.sun_path, text.c_str(), text.size() + 1);
    return addr;
}

}  // namespace

Result<Fd> connect_to(const std::filesystem::path& path)
{
    auto addr = TRY(address(path));
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd)
        return fail(std::strerror(errno));
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) != 0)
        return fail(std::strerror(errno));
    return fd;
}

Result<Fd> listen_on(const std::filesystem::path& path)
{
    auto addr = TRY(address(path));
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd)
        return fail(std::strerror(errno));
    // Only this user may connect: the socket is created without group or other access.
    auto old_mask = ::umask(0077);
    int bound = ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof(addr));
    // The error is kept before the mask is put back. The mask belongs to the whole process, so it
    // is restored whether or not the bind worked.
    int bind_errno = errno;
    ::umask(old_mask);
    if (bound != 0)
        return fail(std::strerror(bind_errno));
    if (::listen(fd.get(), 8) != 0)
        return fail(std::strerror(errno));
    return fd;
}

// The kernel supplies the peer's user, so the peer cannot claim another one. A failed query counts
// as a different user.
bool peer_is_same_user(int fd)
{
    ucred cred {};
    socklen_t size = sizeof(cred);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && cred.uid == ::geteuid();
}

Result<std::string> read_all(int fd, std::size_t limit)
{
    std::string data;
    char buffer[4096];
    for (;;) {
        auto n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(std::strerror(errno));
        if (n == 0)
            return data;
        // Checked before appending, so `data` never grows past the limit: with a limit of 64 and
        // 60 bytes held, 4 more pass and 5 fail.
        if (data.size() + static_cast<std::size_t>(n) > limit)
            return fail("message too large");
        data.append(buffer, static_cast<std::size_t>(n));
    }
}

bool write_all(int fd, std::string_view data)
{
    while (!data.empty()) {
        // MSG_NOSIGNAL makes a closed peer an error here instead of a SIGPIPE that would end the
        // process. A send may take only part of the data, hence the loop.
        auto n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The limit applies to each single read or send, not to a whole message; 0 seconds means no limit.
// An expired read makes `read_all` fail.
void set_timeouts(int fd, int seconds)
{
    timeval tv { seconds, 0 };
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
}

}  // namespace pelmora::plugins::single_instance::unix_socket
