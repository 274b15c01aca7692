#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include "core/http/client.hpp"

namespace pelmora::http::loopback {

// One request as it arrived on the wire: headers in their order, the body de-chunked.
struct RecordedRequest {
    std::string method;
    std::string target;  // path and query as sent
    Headers headers;
    std::string body;
    std::uint64_t body_size = 0;  // kept even when bodies are not recorded
    std::chrono::steady_clock::time_point received;

    std::optional<std::string> header(std::string_view name) const { return find_header(headers, name); }
    std::vector<std::string> header_names() const;
    std::string path() const { return target.substr(0, target.find('?')); }
};

struct Reply {
    enum class Action {
        Respond,
        Drop,  // close the connection without answering
        Stall,  // answer nothing and keep the connection open until the server stops
    };
    int status = 200;
    Headers headers;
    std::string body;
    Action action = Action::Respond;
    // The body sent in pieces with a pause after each (to test streaming and idle limits).
    std::vector<std::string> chunks;
    std::chrono::milliseconds chunk_pause { 0 };
};

// A small HTTP/1.1 server on 127.0.0.1 (a port chosen by the system) for tests: one thread per
// connection, which the client may keep for further requests. Headers are kept in wire order,
// which a server library's header map does not keep, and the socket is under the test's control
// (drop, stall, slow body).
class LoopbackServer {
public:
    using Handler = std::function<Reply(const RecordedRequest&)>;

    explicit LoopbackServer(Handler handler = {});
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void set_handler(Handler handler);
    // Large uploads (benchmarks) need not be held: only their sizes are recorded.
    void set_record_bodies(bool record);

    std::uint16_t port() const { return m_port; }
    std::string origin() const;
    std::string url(std::string_view path = "") const;

    std::vector<RecordedRequest> requests() const;
    std::size_t request_count() const;
    std::size_t connection_count() const;
    // Waits (bounded) until `count` requests have arrived; answers whether they did.
    bool wait_for_requests(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

    void stop();

private:
    void accept_loop();
    void serve(int fd);

    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::thread m_acceptor;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    Handler m_handler;
    bool m_record_bodies = true;
    bool m_stopping = false;
    std::vector<RecordedRequest> m_requests;
    std::vector<int> m_open;
    std::size_t m_accepted = 0;
    std::vector<std::thread> m_connections;
};

// Header-only, so that the tests of every module can use it without a library of its own.

namespace detail {

// Buffered reads from one connection; answers false once the peer has gone.
class Reader {
public:
    explicit Reader(int fd)
        : m_fd(fd)
    {
    }

    bool line(std::string& out)
    {
        for (;;) {
            auto end = m_buffer.find("\r\n");
            if (end != std::string::npos) {
                out = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 2);
                return true;
            }
            if (!fill())
                return false;
        }
    }

    // Hands `count` bytes to `sink` as they arrive.
    template <class Sink> bool bytes(std::uint64_t count, Sink&& sink)
    {
        while (count > 0) {
            if (m_buffer.empty() && !fill())
                return false;
            auto take = std::min<std::uint64_t>(count, m_buffer.size());
            sink(std::string_view(m_buffer.data(), take));
            m_buffer.erase(0, take);
            count -= take;
        }
        return true;
    }

private:
    bool fill()
    {
        char chunk[65536];
        ssize_t got = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (got <= 0)
            return false;
        m_buffer.append(chunk, static_cast<std::size_t>(got));
        return true;
    }

    int m_fd;
    std::string m_buffer;
};

inline bool send_all(int fd, std::string_view data)
{
    while (!data.empty()) {
        ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

inline bool read_request(Reader& reader, RecordedRequest& request, bool record_body)
{
    std::string line;
    if (!reader.line(line))
        return false;
    auto first = line.find(' ');
    auto second = line.find(' ', first + 1);
    if (first == std::string::npos || second == std::string::npos)
        return false;
    request.method = line.substr(0, first);
    request.target = line.substr(first + 1, second - first - 1);
    for (;;) {
        if (!reader.line(line))
            return false;
        if (line.empty())
            break;
        auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        auto value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        request.headers.emplace_back(line.substr(0, colon), value);
    }
    const auto sink = [&](std::string_view data) {
        request.body_size += data.size();
        if (record_body)
            request.body.append(data);
    };
    if (auto expect = request.header("Expect"); expect && *expect == "100-continue")
        return false;  // the client under test is expected to switch this off
    auto encoding = request.header("Transfer-Encoding");
    if (encoding && encoding->find("chunked") != std::string::npos) {
        for (;;) {
            if (!reader.line(line))
                return false;
            auto size = std::stoull(line, nullptr, 16);
            if (size == 0) {
                while (reader.line(line) && !line.empty()) { }
                return true;
            }
            if (!reader.bytes(size, sink) || !reader.line(line))
                return false;
        }
    }
    if (auto length = request.header("Content-Length"))
        return reader.bytes(std::stoull(*length), sink);
    return true;
}

}  // namespace detail

inline std::vector<std::string> RecordedRequest::header_names() const
{
    std::vector<std::string> names;
    for (const auto& header : headers)
        names.push_back(header.first);
    return names;
}

// The header names the caller chose, in order: Host and Content-Length, which libcurl adds
// itself, left out.
inline std::vector<std::string> wire_headers(const RecordedRequest& r)
{
    std::vector<std::string> names;
    for (const auto& name : r.header_names()) {
        if (name != "Host" && name != "Content-Length")
            names.push_back(name);
    }
    return names;
}

inline LoopbackServer::LoopbackServer(Handler handler)
    : m_handler(std::move(handler))
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listener < 0)
        throw std::runtime_error("socket failed");
    int yes = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listener, 64) != 0)
        throw std::runtime_error("bind or listen failed");
    socklen_t size = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { accept_loop(); });
}

inline LoopbackServer::~LoopbackServer() { stop(); }

inline void LoopbackServer::stop()
{
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
        m_stopping = true;
        for (int fd : m_open)
            ::shutdown(fd, SHUT_RDWR);
        connections.swap(m_connections);
    }
    m_arrived.notify_all();
    ::shutdown(m_listener, SHUT_RDWR);
    ::close(m_listener);
    if (m_acceptor.joinable())
        m_acceptor.join();
    {
        std::lock_guard lock(m_mutex);
        for (auto& thread : m_connections)
            connections.push_back(std::move(thread));
        m_connections.clear();
    }
    for (auto& thread : connections)
        thread.join();
}

inline void LoopbackServer::set_handler(Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

inline void LoopbackServer::set_record_bodies(bool record)
{
    std::lock_guard lock(m_mutex);
    m_record_bodies = record;
}

inline std::string LoopbackServer::origin() const { return fmt::format("http://127.0.0.1:{}", m_port); }

inline std::string LoopbackServer::url(std::string_view path) const { return origin() + std::string(path); }

inline std::vector<RecordedRequest> LoopbackServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

inline std::size_t LoopbackServer::request_count() const
{
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

inline std::size_t LoopbackServer::connection_count() const
{
    std::lock_guard lock(m_mutex);
    return m_accepted;
}

inline bool LoopbackServer::wait_for_requests(std::size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_mutex);
    return m_arrived.wait_for(lock, limit, [&] { return m_requests.size() >= count || m_stopping; }) && m_requests.size() >= count;
}

inline void LoopbackServer::accept_loop()
{
    for (;;) {
        int fd = ::accept(m_listener, nullptr, nullptr);
        if (fd < 0)
            return;
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            ::close(fd);
            return;
        }
        m_open.push_back(fd);
        ++m_accepted;
        m_connections.emplace_back([this, fd] { serve(fd); });
    }
}

inline void LoopbackServer::serve(int fd)
{
    detail::Reader reader(fd);
    for (;;) {
        RecordedRequest request;
        bool record;
        Handler handler;
        {
            std::lock_guard lock(m_mutex);
            record = m_record_bodies;
            handler = m_handler;
        }
        if (!detail::read_request(reader, request, record))
            break;
        request.received = std::chrono::steady_clock::now();
        Reply reply = handler ? handler(request) : Reply {};
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(std::move(request));
        }
        m_arrived.notify_all();

        if (reply.action == Reply::Action::Drop)
            break;
        if (reply.action == Reply::Action::Stall) {
            char byte;
            while (::recv(fd, &byte, 1, 0) > 0) { }
            break;
        }
        std::string body = reply.body;
        for (const auto& chunk : reply.chunks)
            body += chunk;
        std::string head = fmt::format("HTTP/1.1 {} Status\r\n", reply.status);
        for (const auto& [name, value] : reply.headers)
            head += fmt::format("{}: {}\r\n", name, value);
        // A reply that frames its own body (chunked) announces no length.
        if (!find_header(reply.headers, "Content-Length") && !find_header(reply.headers, "Transfer-Encoding"))
            head += fmt::format("Content-Length: {}\r\n", body.size());
        head += "\r\n";
        // The connection stays open for a client that keeps it (a shared connection cache).
        bool sent = detail::send_all(fd, head + reply.body);
        for (const auto& chunk : reply.chunks) {
            if (!sent)
                break;
            std::this_thread::sleep_for(reply.chunk_pause);
            sent = detail::send_all(fd, chunk);
        }
        if (!sent)
            break;
    }
    std::lock_guard lock(m_mutex);
    std::erase(m_open, fd);
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

}  // namespace pelmora::http::loopback
