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
        Drop,   // close the connection without answering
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
// connection, one request per connection ("Connection: close"). Headers are kept in wire order,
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
    std::vector<std::thread> m_connections;
};

}  // namespace pelmora::http::loopback
