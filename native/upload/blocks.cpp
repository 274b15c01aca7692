#include "upload/blocks.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include <asio/co_spawn.hpp>
#include <asio/post.hpp>
#include <asio/use_awaitable.hpp>
#include <fmt/format.h>

#include "core/http/content_md5.hpp"
#include "core/http/url.hpp"
#include "core/utf8.hpp"
#include "shell/clock.hpp"
#include "upload/errors.hpp"
#include "upload/transfer.hpp"

namespace pelmora::upload {

namespace {

// How many blocks are hashed ahead of the one being sent. MD5 runs at a third of a fast link's
// speed, so several blocks are hashed at once on the pool for blocking work while earlier ones
// travel. Hashing reads the file in small pieces, so running ahead costs no block buffers.
constexpr std::size_t kChecksumsAhead = 6;
constexpr std::size_t kHashPiece = 256 * 1024;

// A read of the block that failed while it was being sent; the whole answer text.
struct BlockReadFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool is_retryable(long status) { return status == 408 || status == 429 || (status >= 500 && status <= 599); }

// Exactly `count` bytes of block `index` at `offset`, or the failure text.
Result<void> read_block_part(const VideoFile& video, std::uint64_t index, char* into, std::size_t count, std::uint64_t offset)
{
    for (std::size_t done = 0; done < count;) {
        ssize_t got = ::pread(video.fd(), into + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(fmt::format(fmt::runtime(kReadBlockFailed), index, std::strerror(errno)));
        if (got == 0)
            return fail(fmt::format(fmt::runtime(kReadBlockFailed), index, kEarlyEof));
        done += static_cast<std::size_t>(got);
    }
    return {};
}

// The block's Content-MD5 value, read in pieces.
Result<std::string> block_checksum(const VideoFile& video, const PlannedBlock& planned)
{
    std::vector<char> piece(std::min<std::uint64_t>(kHashPiece, planned.block.size));
    http::ContentMd5 checksum;
    for (std::uint64_t done = 0; done < planned.block.size;) {
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), planned.block.size - done));
        TRY(read_block_part(video, planned.block.index, piece.data(), count, planned.offset + done));
        checksum.update(std::string_view(piece.data(), count));
        done += count;
    }
    return checksum.finish();
}

// A checksum being computed on the pool for blocking work; `take` waits for it without holding
// a thread.
class PendingChecksum {
public:
    static std::shared_ptr<PendingChecksum> start(asio::thread_pool& pool, std::shared_ptr<const VideoFile> video, PlannedBlock planned)
    {
        auto pending = std::make_shared<PendingChecksum>();
        asio::post(pool, [pending, video = std::move(video), planned = std::move(planned)] {
            auto checksum = block_checksum(*video, planned);
            std::function<void()> waiter;
            {
                std::lock_guard lock(pending->m_mutex);
                pending->m_result = std::move(checksum);
                waiter = std::move(pending->m_waiter);
            }
            if (waiter)
                waiter();
        });
        return pending;
    }

    // Completes on the awaiting coroutine's executor.
    asio::awaitable<Result<std::string>> take()
    {
        if (!ready()) {
            co_await asio::async_initiate<decltype(asio::use_awaitable), void()>(
                [this](auto handler) {
                    auto shared = std::make_shared<decltype(handler)>(std::move(handler));
                    auto resume = [shared] { asio::post(asio::get_associated_executor(*shared), std::move(*shared)); };
                    std::unique_lock lock(m_mutex);
                    if (m_result) {
                        lock.unlock();
                        resume();
                    } else {
                        m_waiter = resume;
                    }
                },
                asio::use_awaitable);
        }
        std::lock_guard lock(m_mutex);
        co_return std::move(*m_result);
    }

private:
    bool ready()
    {
        std::lock_guard lock(m_mutex);
        return m_result.has_value();
    }

    std::mutex m_mutex;
    std::optional<Result<std::string>> m_result;
    std::function<void()> m_waiter;
};

// The block's bytes are read from the file as they are sent; a failed or short read ends the
// exchange with BlockReadFailed.
http::Request block_request(
    std::string url, const BlockUpload& upload, std::shared_ptr<const VideoFile> video, const PlannedBlock& planned, const std::string& checksum)
{
    http::Request put;
    put.method = "PUT";
    put.url = std::move(url);
    put.headers = { { "x-ms-version", std::string(kBlobApiVersion) }, { "content-md5", checksum }, { "Content-Type", "application/octet-stream" } };
    put.connect_timeout = kUploadConnectTimeout;
    put.timeout = block_time_limit(planned.block.size);
    put.session = upload.connections;
    put.body_size = planned.block.size;
    put.body_reader = [video = std::move(video), index = planned.block.index, offset = planned.offset, size = planned.block.size, done = std::uint64_t(0)](
                          char* buffer, std::size_t capacity) mutable {
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(capacity, size - done));
        if (auto read = read_block_part(*video, index, buffer, count, offset + done); !read)
            throw BlockReadFailed(read.error());
        done += count;
        return count;
    };
    return put;
}

// The sending loop. It runs on the pool for blocking work and performs each exchange there
// directly: handing every block's exchange to the pool and back would cost about as much as a
// block takes on a fast link.
asio::awaitable<Result<void>> send_from_pool(shell::AppHandle& app, BlockUpload upload, std::shared_ptr<const VideoFile> video)
{
    auto& pool = app.runtime().blocking_pool();
    auto& clock = shell::clock_of(app);
    const auto& blocks = upload.blocks;
    std::vector<std::shared_ptr<PendingChecksum>> checksums(blocks.size());
    std::size_t started = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto& planned = blocks[i];
        if (planned.invalid)
            co_return fail(*planned.invalid);
        for (; started < blocks.size() && started <= i + kChecksumsAhead && !blocks[started].invalid; ++started)
            checksums[started] = PendingChecksum::start(pool, video, blocks[started]);
        auto checksum = co_await checksums[i]->take();
        checksums[i].reset();
        if (!checksum)
            co_return fail(checksum.error());

        std::string last_error;
        bool done = false;
        for (int attempt = 0; attempt < kBlockAttempts; ++attempt) {
            auto url = http::append_query(upload.upload_url, { { "comp", "block" }, { "blockid", planned.block.block_id } });
            if (!url)
                co_return fail(fmt::format(fmt::runtime(kInvalidUploadUrl), url.error()));
            tl::expected<http::Response, http::Error> answer;
            std::optional<std::string> read_failure;
            try {
                answer = http::perform(block_request(std::move(*url), upload, video, planned, *checksum));
            } catch (const BlockReadFailed& failure) {
                read_failure = failure.what();
            }
            if (read_failure)
                co_return fail(std::move(*read_failure));
            bool retry = true;
            if (!answer) {
                last_error = answer.error().message;
            } else if (answer->status >= 200 && answer->status <= 299) {
                upload.sent_bytes += planned.block.size;
                emit_upload_progress(app, upload.client_upload_id, upload.sent_bytes, upload.total_bytes, false);
                done = true;
                break;
            } else {
                last_error = fmt::format(fmt::runtime(kBlockStatus), answer->status, utf8_lossy(answer->body));
                retry = is_retryable(answer->status);
            }
            if (!retry || attempt + 1 == kBlockAttempts)
                break;
            emit_upload_progress(app, upload.client_upload_id, upload.sent_bytes, upload.total_bytes, true);
            co_await clock.sleep(std::chrono::milliseconds(1000) * (1 << attempt));
        }
        if (!done)
            co_return fail(fmt::format(fmt::runtime(kBlockFailed), planned.block.index, last_error));
    }
    co_return Result<void> {};
}

}  // namespace

Result<std::shared_ptr<const VideoFile>> VideoFile::open(const std::filesystem::path& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(std::string(std::strerror(errno)));
    return std::make_shared<const VideoFile>(fd);
}

std::chrono::seconds block_time_limit(std::uint64_t block_size) { return std::chrono::seconds(static_cast<std::int64_t>(block_size / 32768 + 30)); }

asio::awaitable<Result<void>> send_blocks(shell::AppHandle& app, BlockUpload upload, std::shared_ptr<const VideoFile> video)
{
    co_return co_await asio::co_spawn(app.runtime().blocking_pool(), send_from_pool(app, std::move(upload), std::move(video)), asio::use_awaitable);
}

}  // namespace pelmora::upload
