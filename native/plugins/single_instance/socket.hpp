#pragma once

#include <filesystem>
#include <string>

#include "core/result.hpp"

// Unix-domain socket helpers for the single-instance hand-over. Every peer must belong to the
// same user: the socket may lie in a shared temporary folder when no runtime directory is set.
namespace pelmora::plugins::single_instance::unix_socket {

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    Fd(Fd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd& operator=(Fd&& other) noexcept;
    ~Fd();
    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

Result<Fd> connect_to(const std::filesystem::path& path);
Result<Fd> listen_on(const std::filesystem::path& path);
bool peer_is_same_user(int fd);
// Reads until the peer closes its side, at most `limit` bytes.
Result<std::string> read_all(int fd, std::size_t limit);
bool write_all(int fd, std::string_view data);
void set_timeouts(int fd, int seconds);

}  // namespace pelmora::plugins::single_instance::unix_socket
