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

// One part of a multipart/form-data body: a text value, or a file streamed from disk.
struct FormPart {
    std::string name;
    std::string value;
    std::optional<std::filesystem::path> file;
    std::string filename;
    std::string content_type;
};

struct Request {
    std::string method = "GET";
    std::string url;
    Headers headers;  // sent in this order
    std::string body;
    // A streamed request body instead of `body`: called until it answers 0; `body_size` when known.
    std::function<std::size_t(char* buffer, std::size_t capacity)> body_reader;
    std::optional<std::uint64_t> body_size;
    std::vector<FormPart> form;  // multipart body when not empty

    bool follow_redirects = true;
    int max_redirects = 20;
    // Asked before following each redirect (and for the first URL); false refuses it.
    std::function<bool(std::string_view url)> url_allowed;

    std::chrono::milliseconds connect_timeout { 0 };  // 0: the library's default
    std::chrono::milliseconds timeout { 0 };          // whole exchange; 0: none
    std::chrono::milliseconds idle_timeout { 0 };     // no byte moved for this long; 0: none

    // Set to true from any thread to abandon the exchange in flight.
    std::shared_ptr<std::atomic<bool>> cancel;
    // Streams the response body; when empty the body is collected into Response::body.
    std::function<void(std::string_view chunk)> on_body;
    // Upload progress (bytes sent, bytes to send).
    std::function<void(std::uint64_t sent, std::uint64_t total)> on_upload_progress;
};

struct Response {
    long status = 0;
    Headers headers;  // in the order received, names as sent by the server
    std::string body;
    std::string url;  // the final URL after redirects

    // First header of that name, compared without regard to case.
    std::optional<std::string> header(std::string_view name) const;
};

enum class ErrorKind { Connect, Timeout, Cancelled, Refused, Other };

struct Error {
    ErrorKind kind = ErrorKind::Other;
    std::string message;
};

// Performs one exchange on the calling thread (blocking).
tl::expected<Response, Error> perform(const Request& request);

}  // namespace pelmora::http
