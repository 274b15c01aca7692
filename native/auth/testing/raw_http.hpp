#pragma once

// A bare HTTP client over a socket for tests of the sign-in servers: the test writes the request
// bytes itself (any Host, Origin or framing) and reads whatever comes back until the server closes.

#include <cctype>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

namespace pelmora::auth::testing {

struct RawResponse {
    // 0 when the server closed without answering.
    int status = 0;
    std::string head;
    std::string body;

    bool has_header(std::string_view name) const
    {
        auto lower = [](std::string text) {
            for (auto& c : text)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return text;
        };
        return lower(head).find("\r\n" + lower(std::string(name)) + ":") != std::string::npos;
    }
};

class RawConnection {
public:
    explicit RawConnection(std::uint16_t port)
        : m_fd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { ::close(m_fd); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return m_connected; }

    void send(std::string_view bytes)
    {
        while (!bytes.empty()) {
            auto sent = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    // Everything the server sends until it closes the connection; nullopt when it is still open
    // after `wait`.
    std::optional<std::string> read_until_closed(std::chrono::milliseconds wait = std::chrono::seconds(10))
    {
        std::string received;
        auto until = std::chrono::steady_clock::now() + wait;
        while (true) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
            if (left <= 0)
                return std::nullopt;
            pollfd poller { m_fd, POLLIN, 0 };
            if (::poll(&poller, 1, static_cast<int>(left)) <= 0)
                continue;
            char buffer[4096];
            auto got = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                return received;
            received.append(buffer, static_cast<std::size_t>(got));
        }
    }

private:
    int m_fd;
    bool m_connected = false;
};

inline RawResponse parse_response(const std::string& bytes)
{
    RawResponse response;
    auto end = bytes.find("\r\n\r\n");
    if (bytes.rfind("HTTP/1.", 0) != 0 || end == std::string::npos)
        return response;
    response.status = std::stoi(bytes.substr(9, 3));
    response.head = bytes.substr(0, end + 2);
    response.body = bytes.substr(end + 4);
    return response;
}

// One request on a connection of its own.
inline RawResponse round_trip(std::uint16_t port, std::string_view request)
{
    RawConnection connection(port);
    if (!connection.connected())
        return {};
    connection.send(request);
    return parse_response(connection.read_until_closed().value_or(""));
}

// A request with the given head lines after the request line; Content-Length is added for a body.
inline std::string http_request(std::string_view method, std::string_view target, const std::vector<std::string>& head, std::string_view body = {})
{
    std::string text = fmt::format("{} {} HTTP/1.1\r\n", method, target);
    for (const auto& line : head)
        text += line + "\r\n";
    if (!body.empty() || method == "POST")
        text += fmt::format("Content-Length: {}\r\n", body.size());
    text += "\r\n";
    text += body;
    return text;
}

inline bool accepts_connections(std::uint16_t port) { return RawConnection(port).connected(); }

}  // namespace pelmora::auth::testing
