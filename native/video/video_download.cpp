/*
 * Streams a video over HTTP straight into a file, under a size cap. The client's callbacks drive
 * one shared sink: the response head opens the file, each body chunk is counted and written, and
 * the final step closes it once the exchange has succeeded. A callback stops the transfer by
 * throwing, and the coroutine turns that exception into an ordinary failed result. The URL rule is
 * also handed to the client as a callback.
 */
#include "video_download.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "core/file_write.hpp"
#include "core/http/async.hpp"
#include "core/http/status.hpp"
#include "core/http/url.hpp"
#include "error.hpp"

namespace pelmora::video {
namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;

bool is_loopback_host(std::string host)
{
    if (host == "localhost")
        return true;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr address {};
        return ::inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
    }
    in_addr address {};
    return ::inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

std::string system_text(int error) { return std::error_code(error, std::generic_category()).message(); }

// Thrown from the client's callbacks: ends the exchange at once with this failure text.
struct DownloadStopped {
    std::string message;
};

// The destination file, written as the body arrives. The client calls it on one thread at a time.
class VideoSink {
public:
    VideoSink(std::filesystem::path path, std::uint64_t max_mib)
        : m_path(std::move(path))
        , m_max_mib(max_mib)
    {
    }
    // Covers the paths that never reach finish(), such as a stopped transfer. It only closes the
    // descriptor; what was already written stays on disk.
    ~VideoSink()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    VideoSink(const VideoSink&) = delete;
    VideoSink& operator=(const VideoSink&) = delete;

    // Both refusals come before open(), so an error status or an oversized announcement leaves an
    // existing destination file untouched.
    void begin(long status, const std::optional<std::string>& content_length)
    {
        if (status < 200 || status > 299) {
            auto phrase = http::reason_phrase(status);
            auto line = fmt::format("{} {}", status, phrase.empty() ? errors::kUnknownStatusPhrase : phrase);
            throw DownloadStopped { fmt::format(fmt::runtime(errors::kDownloadStatus), line) };
        }
        // An announced size past the cap is refused before a byte is stored.
        std::uint64_t announced = 0;
        if (content_length) {
            const char* end = content_length->data() + content_length->size();
            // The length counts only if the whole header value parses as a number; otherwise the
            // decision is left to the running count in append().
            if (std::from_chars(content_length->data(), end, announced).ptr == end && announced > max_bytes())
                throw too_large();
        }
        open();
    }

    void append(std::string_view chunk)
    {
        // A body without a length, or longer than announced, is cut off at the cap all the same.
        m_received += chunk.size();
        // The chunk is counted before it is written, so the file never grows past the cap. With
        // the default of 500 MiB, byte 524,288,001 ends the download, and none of the chunk that
        // holds it is stored.
        if (m_received > max_bytes())
            throw too_large();
        if (auto failed = write_all(m_fd, chunk))
            throw DownloadStopped { fmt::format(fmt::runtime(errors::kCannotSaveVideo), failed.message()) };
    }

    Result<void> finish()
    {
        if (m_fd < 0) {
            // A successful answer whose head the client did not report still leaves the file.
            try {
                open();
            } catch (const DownloadStopped& stopped) {
                return fail(stopped.message);
            }
        }
        // Gives up the descriptor before closing it, so the destructor cannot close the same
        // number again, even when close fails.
        const int fd = std::exchange(m_fd, -1);
        // A close can report a write error that earlier writes did not, so its failure fails the
        // download.
        if (::close(fd) != 0)
            return fail(fmt::format(fmt::runtime(errors::kCannotSaveVideo), system_text(errno)));
        return {};
    }

private:
    std::uint64_t max_bytes() const { return m_max_mib * kMiB; }
    DownloadStopped too_large() const { return { fmt::format(fmt::runtime(errors::kVideoTooLarge), m_max_mib) }; }

    void open()
    {
        // Empties an existing file. The mode is narrowed by the process's umask, and the
        // descriptor is not inherited by programs started through exec.
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (m_fd < 0)
            throw DownloadStopped { fmt::format(fmt::runtime(errors::kCannotSaveVideo), system_text(errno)) };
    }

    std::filesystem::path m_path;
    std::uint64_t m_max_mib;
    std::uint64_t m_received = 0;
    // Negative while no file is open; finish() and the destructor both test for this.
    int m_fd = -1;
};

}  // namespace

bool video_url_allowed(std::string_view url, bool development)
{
    const auto scheme = http::scheme_of(url);
    if (scheme == "https")
        return true;
    return scheme == "http" && development && is_loopback_host(http::host_of(url));
}

asio::awaitable<Result<void>> download_video(asio::thread_pool& pool, VideoDownload download)
{
    // Shared because both callbacks and this coroutine hold the sink, and the request that carries
    // the callbacks is moved away below.
    auto sink = std::make_shared<VideoSink>(download.destination, download.limits.max_mib);
    http::Request request;
    request.url = download.url;
    request.connect_timeout = download.limits.connect;
    request.idle_timeout = download.limits.idle;
    request.url_allowed = [development = download.development](std::string_view url) { return video_url_allowed(url, development); };
    request.on_head = [sink](const http::Response& head) { sink->begin(head.status, head.header("Content-Length")); };
    request.on_body = [sink](std::string_view chunk) { sink->append(chunk); };

    tl::expected<http::Response, http::Error> exchange;
    try {
        // Exceptions thrown by the sink inside the callbacks surface here; the client's own
        // failures come back as the error value instead.
        exchange = co_await http::async_perform(pool, std::move(request));
    } catch (const DownloadStopped& stopped) {
        co_return fail(stopped.message);
    }
    if (!exchange)
        co_return fail(fmt::format(fmt::runtime(errors::kDownloadFailed), exchange.error().message));
    // Success is reported only after the file has closed without error.
    co_return sink->finish();
}

}  // namespace pelmora::video
