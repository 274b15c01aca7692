#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/result.hpp"

namespace pelmora::auth {

// One request as a sign-in server's handler sees it, read whole.
struct LoopbackRequest {
    std::string method;
    // Still percent-encoded.
    std::string path;
    // Still percent-encoded; absent without a "?".
    std::optional<std::string> query;
    std::string body;
};

struct LoopbackReply {
    unsigned status = 200;
    // Without a type the reply has no body.
    std::string content_type;
    std::string body;
    // The request carried the attempt's result: once the reply is written the server closes its
    // listener and ends.
    bool ends_server = false;
};

struct LoopbackLimits {
    // A browser that never comes back ends the attempt after this long.
    std::chrono::milliseconds lifetime { 300'000 };
    // Each connection has this long to deliver its request and take the answer.
    std::chrono::milliseconds connection_time { 10'000 };
    // Request bodies beyond this are refused unread (413); a body without a length is refused (411).
    std::size_t body_cap = 64 * 1024;
};

inline constexpr const char* kSpawnFailed = "failed to spawn thread";

// A small HTTP server on 127.0.0.1 at a port the system chooses, serving one sign-in attempt on a
// thread of its own. Every connection carries one request and is closed after its answer. A
// request whose Host is not this server's loopback address and port (421), or whose Origin is
// another one (403), never reaches the handler.
class LoopbackServer {
public:
    using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;

    // Answers the system's text when the listener cannot be bound.
    static Result<std::unique_ptr<LoopbackServer>> start(Handler handler, LoopbackLimits limits);
    // Closes the listener and every open connection, and waits for the thread.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t port() const { return m_port; }

    struct Impl;

private:
    LoopbackServer() = default;

    std::unique_ptr<Impl> m_impl;
    std::uint16_t m_port = 0;
};

}  // namespace pelmora::auth
