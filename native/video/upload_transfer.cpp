/*
 * Uploads a video in blocks under a session that the API creates, then asks the API to complete
 * it. Blocks the server already holds are skipped, which is what makes a repeated run resume. The
 * rest are read and hashed ahead on the blocking pool, while the coroutine sends them strictly one
 * after another, retrying each within limits. Pool tasks and coroutine share the file, the buffers
 * and each pending block through shared pointers, so an early return leaves running tasks with
 * valid objects.
 */
#include "upload_transfer.hpp"

#include <cerrno>
#include <cstdio>
#include <functional>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>
#include <cstring>
#include <limits>
#include <memory>

#include <asio/post.hpp>
#include <asio/use_awaitable.hpp>
#include <fmt/format.h>

#include "auth/api_origin.hpp"
#include "auth/api_request.hpp"
#include "auth/clock.hpp"
#include "auth/decode.hpp"
#include "auth/refresh.hpp"
#include "core/http/async.hpp"
#include "core/http/content_md5.hpp"
#include "core/http/url.hpp"
#include "core/utf8.hpp"
#include "upload_errors.hpp"

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // GCC 12 misreads Asio's coroutine frames

namespace pelmora::video {

namespace {

// How many blocks are read and hashed ahead of the one being sent. Hashing is slower than a fast
// link, so it runs on the pool for blocking work while earlier blocks travel; memory stays bounded
// by (1 + this) blocks whatever the file's size.
constexpr std::size_t kReadAhead = 3;

// Held by a shared pointer in each read task as well as in the coroutine, so the descriptor closes
// only when the last of them lets go.
struct VideoFile {
    int fd = -1;
    ~VideoFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Block buffers are reused: a fresh 4 MiB allocation per block costs page faults and zero-filling
// comparable to the hashing itself.
class BufferPool : public std::enable_shared_from_this<BufferPool> {
public:
    // The capacity is what was allocated and the size is what the current block uses. A buffer
    // that held 4 MiB can serve a last block of 1 MiB with size 1 MiB and capacity still 4 MiB.
    struct Buffer {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
        std::size_t size = 0;
        std::string_view view() const { return { bytes.get(), size }; }
    };

    // A buffer of `size` bytes (contents undefined) that returns to the pool when released.
    std::shared_ptr<Buffer> take(std::size_t size)
    {
        std::unique_ptr<Buffer> buffer;
        {
            // The lock covers only the free list; a new allocation happens outside it and does not
            // hold up other tasks.
            std::lock_guard lock(m_mutex);
            if (!m_free.empty()) {
                buffer = std::move(m_free.back());
                m_free.pop_back();
            }
        }
        if (!buffer)
            buffer = std::make_unique<Buffer>();
        if (buffer->capacity < size) {
            // Plain new[] leaves the bytes uninitialised, where make_unique would zero them. The
            // old contents are dropped, not copied, because the caller overwrites the whole block.
            buffer->bytes.reset(new char[size]);
            buffer->capacity = size;
        }
        buffer->size = size;
        // The deleter puts the buffer back in the list and does not free it. It holds the pool by
        // shared pointer, so the pool outlives its lent buffers; this also means the pool itself
        // must be owned by a shared_ptr, or shared_from_this throws.
        return std::shared_ptr<Buffer>(buffer.release(), [pool = shared_from_this()](Buffer* returned) {
            std::lock_guard lock(pool->m_mutex);
            pool->m_free.emplace_back(returned);
        });
    }

private:
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Buffer>> m_free;
};

// The checksum belongs to exactly these bytes, and both are reused unchanged by each attempt to
// send the block.
struct PreparedBlock {
    std::shared_ptr<BufferPool::Buffer> data;
    std::string checksum;
};

// Covers HTTP statuses only: 503 earns another attempt, 403 ends the upload. A request that got no
// answer at all is retried by the caller without asking here.
bool is_retryable(long status) { return status == 408 || status == 429 || (status >= 500 && status <= 599); }

// Reads one block at `offset` and hashes it; the failure is the whole answer text.
Result<PreparedBlock> prepare_block(BufferPool& buffers, int fd, const DirectUploadBlock& block, std::uint64_t offset)
{
    // Guards the cast to off_t below. No system call has failed at this point, so the error text
    // is made from EOVERFLOW and not from errno.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
        return fail(fmt::format(fmt::runtime(kSeekFailed), std::strerror(EOVERFLOW)));
    auto data = buffers.take(block.size);
    std::size_t done = 0;
    // A read may return fewer bytes than asked, so the loop goes on from where it stopped. pread
    // takes its position as an argument, which lets several tasks share one descriptor without
    // disturbing each other.
    while (done < data->size) {
        ssize_t got = ::pread(fd, data->bytes.get() + done, data->size - done, static_cast<off_t>(offset + done));
        // A signal interrupted the call before it read anything; the same range is asked for
        // again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(fmt::format(fmt::runtime(kReadBlockFailed), block.index, std::strerror(errno)));
        // The file ended inside the block, for instance because it was shortened after its size
        // was measured. Without this exit the loop would never finish.
        if (got == 0)
            return fail(fmt::format(fmt::runtime(kReadBlockFailed), block.index, kEarlyEof));
        done += static_cast<std::size_t>(got);
    }
    auto checksum = http::content_md5(data->view());
    return PreparedBlock { std::move(data), std::move(checksum) };
}

// A block being read and hashed on the pool for blocking work; `take` waits for it.
class PendingBlock {
public:
    static std::shared_ptr<PendingBlock> start(asio::thread_pool& pool, std::shared_ptr<BufferPool> buffers,
        std::shared_ptr<VideoFile> file, DirectUploadBlock block, std::uint64_t offset)
    {
        auto pending = std::make_shared<PendingBlock>();
        // The task holds its own reference to the pending block, so it can store its result even
        // if the coroutine has already given up on the upload.
        asio::post(pool, [pending, buffers, file, block, offset] {
            auto prepared = prepare_block(*buffers, file->fd, block, offset);
            std::function<void()> waiter;
            {
                // Storing the result and collecting the waiter under one lock closes the gap
                // between the two sides: take either finds the result or has registered its waiter
                // in time to be called.
                std::lock_guard lock(pending->m_mutex);
                pending->m_result = std::move(prepared);
                waiter = std::move(pending->m_waiter);
            }
            if (waiter)
                waiter();
        });
        return pending;
    }

    // Completes on the awaiting coroutine's executor.
    asio::awaitable<Result<PreparedBlock>> take()
    {
        co_await asio::async_initiate<decltype(asio::use_awaitable), void()>(
            [this](auto handler) {
                // The completion handler can only be moved, while std::function needs something
                // copyable, hence the shared pointer around it.
                auto shared = std::make_shared<decltype(handler)>(std::move(handler));
                // Posting to the handler's own executor brings the coroutine back there; calling
                // the handler directly would run it on the pool thread that finished the block.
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
        // The result is moved out, so take may be called once per block.
        std::lock_guard lock(m_mutex);
        co_return std::move(*m_result);
    }

private:
    std::mutex m_mutex;
    // Empty until the task has finished; a failed read is stored here too, as a failed Result.
    std::optional<Result<PreparedBlock>> m_result;
    std::function<void()> m_waiter;
};

// The block's bytes as a streamed body, so that no attempt copies them.
http::Request block_request(std::string url, const std::shared_ptr<BufferPool::Buffer>& data, const std::string& checksum,
    std::shared_ptr<http::Session> connections)
{
    http::Request put;
    put.method = "PUT";
    put.url = std::move(url);
    // These are all the headers set for a block: the bearer token is not among them, and access
    // rests on the upload address itself.
    put.headers = { { "x-ms-version", std::string(kBlobApiVersion) }, { "content-md5", checksum }, { "Content-Type", "application/octet-stream" } };
    put.connect_timeout = kUploadConnectTimeout;
    put.timeout = block_time_limit(data->size);
    put.session = std::move(connections);
    put.body_size = data->size;
    // The reader keeps its own offset and hands out consecutive pieces, then 0 at the end. It
    // cannot rewind, so each attempt needs a new request. Capturing the data keeps the buffer out
    // of the pool while the request exists.
    put.body_reader = [data, offset = std::size_t(0)](char* buffer, std::size_t capacity) mutable {
        std::size_t take = std::min(capacity, data->size - offset);
        std::memcpy(buffer, data->bytes.get() + offset, take);
        offset += take;
        return take;
    };
    return put;
}

}  // namespace

std::chrono::seconds block_time_limit(std::uint64_t block_size)
{
    // One second per full 32768 bytes plus a fixed 30: a block of 4 MiB gets 128 + 30 = 158
    // seconds, a tiny one 30.
    return std::chrono::seconds(static_cast<std::int64_t>(block_size / 32768 + 30));
}

bool upload_url_allowed(std::string_view upload_url, bool development)
{
    return development || http::scheme_of(upload_url) != "http";
}

void emit_upload_progress(shell::AppHandle& app, const std::string& client_upload_id, std::uint64_t uploaded,
    std::uint64_t total, bool retrying)
{
    try {
        app.emit(kUploadProgressEvent, upload_progress_payload(client_upload_id, uploaded, total, retrying));
    } catch (const std::exception&) {
        // Progress is advisory; the upload goes on without it.
    }
}

// Three outcomes: a failure, the final JSON, or an empty optional that tells the caller to use the
// form upload. The empty one is returned only from the create step, before any block has been
// sent.
asio::awaitable<Result<std::optional<Json>>> upload_via_session(auth::AuthState& state, shell::AppHandle& app,
    const UploadAnalysisVideoRequest& request, const std::string& api_base_url, std::uint64_t file_length,
    const std::filesystem::path& video)
{
    auto record = co_await auth::valid_access_token(state, app, api_base_url);
    if (!record)
        co_return fail(record.error());

    auto& clock = auth::clock_of(app);
    const auto create_url = auth::join_api_url(api_base_url, "/analyses/upload-sessions");
    if (auto allowed = auth::check_credential_target(app, create_url); !allowed)
        co_return fail(allowed.error());
    auto create = auth::build_api_request("POST", create_url);
    create.connect_timeout = kUploadConnectTimeout;
    create.timeout = kCreateSessionTimeout;
    auth::apply_bearer_header(create, record->token);
    create.headers.emplace_back("Accept", "application/json");
    auth::apply_correlation_header(create, auth::next_correlation_id(clock));
    auth::apply_app_headers(create, app);
    auth::set_json_body(create, upload_session_create_body(request, file_length));
    // One connection (one client) serves the create request and every block of this run.
    auto connections = std::make_shared<http::Session>();
    create.session = connections;

    auto& pool = app.runtime().blocking_pool();
    auto created = co_await http::async_perform(pool, std::move(create));
    if (!created)
        co_return fail(fmt::format(fmt::runtime(kCreateUpload), created.error().message));
    const auto created_text = utf8_lossy(created->body);
    if (created->status == 404 || created->status == 405 || created->status == 501)
        co_return std::optional<Json>();
    if (created->status < 200 || created->status > 299)
        co_return fail(fmt::format(fmt::runtime(kCreateUploadStatus), created->status, created_text));

    auto session = decode_upload_session(created_text);
    if (!session)
        co_return fail(fmt::format(fmt::runtime(kInvalidSession), session.error()));
    // Tested before the optional fields, because a finished session needs neither an upload
    // address nor a chunk size. The answer is built locally and no block is sent.
    if (session->completed)
        co_return std::optional<Json>(Json { { "analysisId", session->analysis_id }, { "status", "in_queue" } });
    // A session without a file size fails here as well, since an empty optional is unequal to any
    // number.
    if (session->file_size != file_length)
        co_return fail(std::string(kSizeMismatch));
    // Offsets are index times chunk size, so a zero would place each block at the start of the
    // file.
    if (!session->chunk_size_bytes || *session->chunk_size_bytes == 0)
        co_return fail(std::string(kInvalidChunkSize));
    if (!session->upload_url)
        co_return fail(std::string(kNoUploadUrl));
    if (!upload_url_allowed(*session->upload_url, auth::development_profile()))
        co_return fail(std::string(kInsecureUploadUrl));
    const std::uint64_t chunk = *session->chunk_size_bytes;

    auto file = std::make_shared<VideoFile>();
    file->fd = ::open(video.c_str(), O_RDONLY | O_CLOEXEC);
    if (file->fd < 0)
        co_return fail(fmt::format(fmt::runtime(kOpenForSession), std::strerror(errno)));

    // Progress starts from what the server already holds: with blocks of 4, 4 and 2 bytes and the
    // first one uploaded, the first event says 4 of 10.
    std::uint64_t sent = 0;
    for (const auto& block : session->blocks) {
        if (block.uploaded)
            sent += block.size;
    }
    emit_upload_progress(app, request.client_upload_id, sent, file_length, false);

    // The missing blocks in order, each with its offset or the reason it cannot be sent; a bad
    // block fails the upload when its turn comes, after the blocks before it.
    struct Planned {
        // Points into the session's block list, which must not change while the plan is in use.
        const DirectUploadBlock* block;
        std::uint64_t offset = 0;
        std::optional<std::string> invalid;
    };
    std::vector<Planned> plan;
    for (const auto& block : session->blocks) {
        if (block.uploaded)
            continue;
        Planned entry { &block };
        // The size is compared with the file length before the subtraction, which therefore cannot
        // wrap. With a length of 10 and chunks of 4, block 2 starts at 8: size 2 fits because 10 -
        // 2 is 8, size 3 does not because 8 exceeds 7.
        if (__builtin_mul_overflow(block.index, chunk, &entry.offset))
            entry.invalid = std::string(kOffsetOverflow);
        else if (block.size < 1 || block.size > chunk || block.size > file_length || entry.offset > file_length - block.size)
            entry.invalid = fmt::format(fmt::runtime(kInvalidBlock), block.index);
        plan.push_back(std::move(entry));
    }

    auto buffers = std::make_shared<BufferPool>();
    std::vector<std::shared_ptr<PendingBlock>> pending(plan.size());
    std::size_t started = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (plan[i].invalid)
            co_return fail(*plan[i].invalid);
        // Tops up the window: the first pass starts blocks 0 to 3, and each later one adds at most
        // one more. It stops at an invalid block, whose slot stays null; the check above returns
        // before that slot would be awaited.
        for (; started < plan.size() && started <= i + kReadAhead && !plan[started].invalid; ++started)
            pending[started] = PendingBlock::start(pool, buffers, file, *plan[started].block, plan[started].offset);
        auto prepared = co_await pending[i]->take();
        // Drops the slot's reference now that the bytes are in prepared; the buffer can go back to
        // the pool once this block is done.
        pending[i].reset();
        if (!prepared)
            co_return fail(prepared.error());
        const auto& block = *plan[i].block;

        std::string last_error;
        bool done = false;
        for (int attempt = 0; attempt < kBlockAttempts; ++attempt) {
            auto url = http::append_query(*session->upload_url, { { "comp", "block" }, { "blockid", block.block_id } });
            if (!url)
                co_return fail(fmt::format(fmt::runtime(kInvalidUploadUrl), url.error()));
            auto answer = co_await http::async_perform(pool, block_request(std::move(*url), prepared->data, prepared->checksum, connections));
            bool retry = true;
            if (!answer) {
                last_error = answer.error().message;
            } else if (answer->status >= 200 && answer->status <= 299) {
                // Counted only after the server accepted the block, so the events sent between
                // attempts repeat the old total with the retrying flag set.
                sent += block.size;
                emit_upload_progress(app, request.client_upload_id, sent, file_length, false);
                done = true;
                break;
            } else {
                last_error = fmt::format(fmt::runtime(kBlockStatus), answer->status, utf8_lossy(answer->body));
                retry = is_retryable(answer->status);
            }
            // Leaves before the pause when no further attempt will follow, so a final failure is
            // reported at once.
            if (!retry || attempt + 1 == kBlockAttempts)
                break;
            emit_upload_progress(app, request.client_upload_id, sent, file_length, true);
            // The pause doubles with each failed attempt: 1 second, then 2, then 4, as far as the
            // attempt limit allows.
            co_await clock.sleep(std::chrono::milliseconds(1000) * (1 << attempt));
        }
        if (!done)
            co_return fail(fmt::format(fmt::runtime(kBlockFailed), block.index, last_error));
    }

    // The session id comes from the server: it is one path segment, whatever it holds.
    auth::ApiRequest complete;
    // Reached only when each planned block was accepted, or when none was missing. This call goes
    // through the general API helper, and its JSON becomes the command's answer.
    complete.api_base_url = api_base_url;
    complete.endpoint = fmt::format("/analyses/upload-sessions/{}/complete", http::encode_path_segment(session->upload_session_id));
    complete.method = "POST";
    complete.requires_auth = true;
    auto completed = co_await auth::api_request(state, app, std::move(complete));
    if (!completed)
        co_return fail(completed.error());
    co_return std::optional<Json>(std::move(*completed));
}

}  // namespace pelmora::video
