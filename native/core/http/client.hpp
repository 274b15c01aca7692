#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tl/expected.hpp>

namespace pelmora::http {

using Headers = std::vector<std::pair<std::string, std::string>>;
struct Response;

// First header of that name, compared without regard to case.
std::optional<std::string> find_header(const Headers& headers, std::string_view name);

// One part of a multipart/form-data body: a text value, or a file streamed from disk.
struct FormPart {
    std::string name;
    std::string value;
    std::optional<std::filesystem::path> file;
    std::string filename;  // announced file name; for a file part without one, the file's own name
    std::string content_type;  // empty: no Content-Type line for a text part, the library's guess for a file
};

// Connections (and resolved names) kept between the exchanges that name the same session, so that
// a run of requests to one host, such as the blocks of one upload, reuses its connection. Any
// thread; exchanges of one session may run one after another or at once.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    struct Impl;
    Impl& impl() { return *m_impl; }

private:
    std::unique_ptr<Impl> m_impl;
};

struct Request {
    std::string method = "GET";
    std::string url;
    // Sent in this order after the request line and Host. An empty value sends "Name:" with no
    // value. The client adds no Accept, Content-Type or Expect of its own (a multipart body gets
    // its multipart Content-Type unless one is given).
    Headers headers;
    std::string body;
    // A streamed request body instead of `body`: called until it answers 0; `body_size` when known
    // (else the body goes chunked). A streamed body cannot be sent twice, so a 307/308 redirect
    // after one is answered as it is instead of being followed.
    std::function<std::size_t(char* buffer, std::size_t capacity)> body_reader;
    std::optional<std::uint64_t> body_size;
    std::vector<FormPart> form;  // multipart body when not empty

    bool follow_redirects = true;
    int max_redirects = 20;
    // Asked for the first URL and before following each redirect; false refuses it
    // (ErrorKind::Refused). Redirects to another origin drop the Authorization and Cookie headers.
    std::function<bool(std::string_view url)> url_allowed;

    std::chrono::milliseconds connect_timeout { 0 };  // 0: the library's default
    std::chrono::milliseconds timeout { 0 };  // whole exchange, redirects included; 0: none
    std::chrono::milliseconds idle_timeout { 0 };  // no byte moved for this long; 0: none

    // Shares connections with other exchanges of the session; none: a connection of its own.
    std::shared_ptr<Session> session;

    // Set to true from any thread to abandon the exchange in flight.
    std::shared_ptr<std::atomic<bool>> cancel;
    // Called once with the final response's status, headers and URL before its first body chunk.
    std::function<void(const Response& head)> on_head;
    // Streams the final response's body; when empty the body is collected into Response::body.
    std::function<void(std::string_view chunk)> on_body;
    // Upload progress (bytes sent, bytes to send; 0 when unknown).
    std::function<void(std::uint64_t sent, std::uint64_t total)> on_upload_progress;
};

struct Response {
    long status = 0;
    Headers headers;  // in the order received, names as sent by the server
    std::string body;
    std::string url;  // the final URL after redirects

    // First header of that name, compared without regard to case.
    std::optional<std::string> header(std::string_view name) const { return find_header(headers, name); }
};

// Setup: the client could not be set up for the exchange (no handle). InvalidHeader: a header name
// or value holds a character that would end the header line (CR, LF, NUL or another control
// character); nothing is sent.
enum class ErrorKind { Connect, Timeout, Cancelled, Refused, TooManyRedirects, Setup, InvalidHeader, Other };

struct Error {
    ErrorKind kind = ErrorKind::Other;
    std::string message;
};

// Whether a header value holds only visible characters, spaces and tabs.
bool is_header_value(std::string_view value);

// Performs one exchange on the calling thread (blocking). Only http and https URLs are used.
tl::expected<Response, Error> perform(const Request& request);

}  // namespace pelmora::http
