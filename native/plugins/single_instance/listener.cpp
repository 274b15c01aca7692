/*
 * Receives the arguments and directory of later launches on a Unix socket. One thread polls the
 * socket and a wake pipe, and handles one connection at a time: it reads a JSON message, checks
 * it, acknowledges it and passes it to the callback. Destruction wakes and joins that thread
 * before the socket file is removed.
 */
#include "listener.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/json.hpp"
#include "core/panic.hpp"

namespace pelmora::plugins::single_instance {
namespace {

constexpr std::size_t kMessageLimit = 1 << 20;

}  // namespace

// A failed listen returns before any thread exists.
Result<std::unique_ptr<Listener>> Listener::start(const std::filesystem::path& socket, Deliver deliver)
{
    auto listening = TRY(unix_socket::listen_on(socket));
    return std::unique_ptr<Listener>(new Listener(socket, std::move(listening), std::move(deliver)));
}

Listener::Listener(std::filesystem::path socket, unix_socket::Fd listening, Deliver deliver)
    : m_socket(std::move(socket))
    , m_listening(std::move(listening))
    , m_deliver(std::move(deliver))
{
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) == 0) {
        m_wake_read = unix_socket::Fd(wake[0]);
        m_wake_write = unix_socket::Fd(wake[1]);
    }
    // Device and inode identify the file made by this listener, so the destructor can recognise it
    // even if the path is reused.
    if (struct stat info {}; ::stat(m_socket.c_str(), &info) == 0)
        m_identity = std::make_pair(info.st_dev, info.st_ino);
    // Started last, because run() reads the descriptors set above.
    m_thread = std::thread([this] { catch_panic([this] { run(); }); });
}

Listener::~Listener()
{
    // The byte's value does not matter; run() returns on any event on the pipe.
    if (m_wake_write)
        (void)!::write(m_wake_write.get(), "x", 1);
    if (m_thread.joinable())
        m_thread.join();
    // Remove the socket only while it is still ours: a later instance may have replaced it.
    struct stat there { };
    if (m_identity && ::stat(m_socket.c_str(), &there) == 0 && there.st_dev == m_identity->first && there.st_ino == m_identity->second) {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove(m_socket, ec);
    }
}

void Listener::run()
{
    for (;;) {
        pollfd fds[2] = { { m_listening.get(), POLLIN, 0 }, { m_wake_read.get(), POLLIN, 0 } };
        // When only one entry is polled, fds[1].revents keeps its initial 0 and the check below
        // stays false.
        if (::poll(fds, m_wake_read ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Checked before the socket, so a stop wins over a waiting connection.
        if (fds[1].revents)
            return;
        if (fds[0].revents & POLLIN) {
            unix_socket::Fd connection(::accept4(m_listening.get(), nullptr, nullptr, SOCK_CLOEXEC));
            if (connection)
                serve(connection.get());
        }
    }
}

void Listener::serve(int connection)
{
    // A stuck or foreign peer must not hold the listener.
    unix_socket::set_timeouts(connection, 2);
    if (!unix_socket::peer_is_same_user(connection))
        return;
    auto text = unix_socket::read_all(connection, kMessageLimit);
    if (!text)
        return;
    // With exceptions off, bad JSON gives a discarded value, which is not an object and is dropped
    // by the next check.
    auto message = Json::parse(*text, nullptr, false);
    if (!message.is_object() || !message.contains("args") || !message["args"].is_array() || !message.contains("cwd") || !message["cwd"].is_string())
        return;
    std::vector<std::string> args;
    for (const auto& arg : message["args"]) {
        // One non-string argument drops the whole message unacknowledged, so forward() in the
        // other process returns false.
        if (!arg.is_string())
            return;
        args.push_back(arg.get<std::string>());
    }
    // Acknowledge first, so the second process can end while the callback runs.
    unix_socket::write_all(connection, "ok\n");
    ::shutdown(connection, SHUT_WR);
    // No other connection is served until this returns. The callback must not destroy the
    // listener, whose destructor would join the very thread it runs on.
    m_deliver(std::move(args), message["cwd"].get<std::string>());
}

}  // namespace pelmora::plugins::single_instance
