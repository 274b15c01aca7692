/*
 * Runs the resumable upload: it creates a session at the backend, checks the answer, plans the
 * missing blocks, has send_blocks send them to the direct URL and then asks the backend to
 * complete the session. The checks come before the video is opened and before the first progress
 * event, so a refused session leaves no progress behind. An empty optional is no failure; it tells
 * the caller to use the multipart upload.
 */
#include "upload/transfer.hpp"

#include <memory>

#include <fmt/format.h>

#include "auth/api_request.hpp"
#include "core/build_profile.hpp"
#include "core/http/url.hpp"
#include "core/utf8.hpp"
#include "upload/blocks.hpp"
#include "upload/errors.hpp"

namespace pelmora::upload {

bool upload_url_allowed(std::string_view upload_url, bool development) { return development || http::scheme_of(upload_url) != "http"; }

void emit_upload_progress(shell::AppHandle& app, const std::string& client_upload_id, std::uint64_t uploaded, std::uint64_t total, bool retrying)
{
    try {
        app.emit(kUploadProgressEvent, upload_progress_payload(client_upload_id, uploaded, total, retrying));
    } catch (const std::exception&) {
        // Progress is advisory; the upload goes on without it.
    }
}

asio::awaitable<Result<std::optional<Json>>> upload_via_session(auth::AuthState& state, shell::AppHandle& app, const UploadAnalysisVideoRequest& request,
    const std::string& api_base_url, std::uint64_t file_length, const std::filesystem::path& video)
{
    auth::BackendRequest create;
    create.method = "POST";
    create.url = auth::join_api_url(api_base_url, "/analyses/upload-sessions");
    create.credentials = auth::Credentials::Bearer;
    create.api_base_url = api_base_url;
    create.bearer_first = true;
    create.connect_timeout = kUploadConnectTimeout;
    create.timeout = kCreateSessionTimeout;
    create.json_body = upload_session_create_body(request, file_length);
    // One connection (one client) serves the create request and every block of this run.
    auto connections = std::make_shared<http::Session>();
    create.session = connections;

    auto sent = co_await auth::send_to_backend(state, app, std::move(create));
    // The outer failure goes back unchanged, for example AUTH_REQUIRED when signed out; the inner
    // one, such as an unreachable server, gets the kCreateUpload text.
    auto created = CO_TRY(std::move(sent));
    if (!created)
        co_return fail(fmt::format(fmt::runtime(kCreateUpload), created.error().message));
    const auto created_text = utf8_lossy(created->body);
    // Must come before the general status check, which would turn these three into failures and
    // block the fall-back.
    if (created->status == 404 || created->status == 405 || created->status == 501)
        co_return std::optional<Json>();
    if (created->status < 200 || created->status > 299)
        co_return fail(fmt::format(fmt::runtime(kCreateUploadStatus), created->status, created_text));

    auto session = decode_upload_session(created_text);
    if (!session)
        co_return fail(fmt::format(fmt::runtime(kInvalidSession), session.error()));
    // Checked before size, chunk and URL because a completed session may leave them out or hold
    // values that no longer fit.
    if (session->completed)
        co_return std::optional<Json>(Json { { "analysisId", session->analysis_id }, { "status", "in_queue" } });
    // An absent fileSize compares unequal to any length, so it is refused here as well.
    if (session->file_size != file_length)
        co_return fail(std::string(kSizeMismatch));
    // Offsets are index times chunk size, so a chunk of 0 would put every block at offset 0.
    if (!session->chunk_size_bytes || *session->chunk_size_bytes == 0)
        co_return fail(std::string(kInvalidChunkSize));
    if (!session->upload_url)
        co_return fail(std::string(kNoUploadUrl));
    if (!upload_url_allowed(*session->upload_url, development_profile()))
        co_return fail(std::string(kInsecureUploadUrl));
    const std::uint64_t chunk = *session->chunk_size_bytes;

    auto video_file = VideoFile::open(video);
    if (!video_file)
        co_return fail(fmt::format(fmt::runtime(kOpenForSession), video_file.error()));

    BlockUpload upload { request.client_upload_id, *session->upload_url, file_length, 0, {}, connections };
    // Blocks the server already holds count as sent, so a resumed upload starts its progress
    // there: two blocks of 1000 give 2000.
    for (const auto& block : session->blocks) {
        if (block.uploaded)
            upload.sent_bytes += block.size;
    }
    emit_upload_progress(app, request.client_upload_id, upload.sent_bytes, file_length, false);

    // The missing blocks in order, each with its offset or the reason it cannot be sent.
    for (const auto& block : session->blocks) {
        if (block.uploaded)
            continue;
        // A bad block does not end the planning. It carries its reason along, so the good blocks
        // before it are still sent.
        PlannedBlock planned { block };
        // The size is compared with the file length before the subtraction, which therefore cannot
        // wrap below zero. With chunk 1000 and a file of 5300, block 5 starts at 5000: size 300
        // fits (5000 > 5000 is false), size 301 does not (5000 > 4999).
        if (__builtin_mul_overflow(block.index, chunk, &planned.offset))
            planned.invalid = std::string(kOffsetOverflow);
        else if (block.size < 1 || block.size > chunk || block.size > file_length || planned.offset > file_length - block.size)
            planned.invalid = fmt::format(fmt::runtime(kInvalidBlock), block.index);
        upload.blocks.push_back(std::move(planned));
    }
    auto blocks_sent = co_await send_blocks(app, std::move(upload), std::move(*video_file));
    // A failed block ends the upload here, so the session is not completed and a later run can
    // resume it.
    CO_TRY(std::move(blocks_sent));

    // The session id comes from the server: it is one path segment, whatever it holds.
    auth::ApiRequest complete;
    complete.api_base_url = api_base_url;
    // Encoding keeps a slash in the id from adding a path segment: "s/1 x" becomes "s%2F1%20x".
    complete.endpoint = fmt::format("/analyses/upload-sessions/{}/complete", http::encode_path_segment(session->upload_session_id));
    complete.method = "POST";
    complete.requires_auth = true;
    auto completed = co_await auth::api_request(state, app, std::move(complete));
    if (!completed)
        co_return fail(completed.error());
    co_return std::optional<Json>(std::move(*completed));
}

}  // namespace pelmora::upload
