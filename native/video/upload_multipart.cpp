/*
 * Sends the whole video in a single POST, with the file and a small JSON text as two form parts.
 * It is the fallback for a server that does not offer upload sessions, so it reports no progress
 * and makes one attempt. The token is obtained first, then the file is probed and the target
 * checked, and only after that is the bearer header attached.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

#include "auth/api_origin.hpp"
#include "auth/api_request.hpp"
#include "auth/clock.hpp"
#include "auth/decode.hpp"
#include "auth/refresh.hpp"
#include "core/http/async.hpp"
#include "core/utf8.hpp"
#include "upload_errors.hpp"
#include "upload_transfer.hpp"

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // GCC 12 misreads Asio's coroutine frames

namespace pelmora::video {

asio::awaitable<Result<Json>> upload_via_multipart(auth::AuthState& state, shell::AppHandle& app,
    const UploadAnalysisVideoRequest& request, const std::string& api_base_url, const std::filesystem::path& video)
{
    auto record = co_await auth::valid_access_token(state, app, api_base_url);
    if (!record)
        co_return fail(record.error());
    const auto data = multipart_data_text(request);

    // libcurl opens the file again as it sends; this open only gives the failure its own text.
    if (std::FILE* probe = std::fopen(video.c_str(), "rb"))
        std::fclose(probe);
    else
        co_return fail(fmt::format(fmt::runtime(kOpenForUpload), std::strerror(errno)));

    const auto url = auth::join_api_url(api_base_url, "/analyses/upload-video");
    // The target is checked before the request carries the token, so a refused address ends the
    // upload with nothing sent.
    if (auto allowed = auth::check_credential_target(app, url); !allowed)
        co_return fail(allowed.error());
    http::Request upload;
    upload.method = "POST";
    upload.url = url;
    // Only an idle limit is set here and no total one, since the time for a whole file depends on
    // its length.
    upload.idle_timeout = kMultipartIdleTimeout;
    auth::apply_bearer_header(upload, record->token);
    auth::apply_correlation_header(upload, auth::next_correlation_id(auth::clock_of(app)));
    auth::apply_app_headers(upload, app);
    upload.form = {
        http::FormPart { "video", "", video, request.file_name, "video/mp4" },
        http::FormPart { "data", data, std::nullopt, "", "" },
    };

    auto answer = co_await http::async_perform(app.runtime().blocking_pool(), std::move(upload));
    if (!answer)
        co_return fail(fmt::format(fmt::runtime(kUploadFailed), answer.error().message));
    // Made valid UTF-8 once, because the same text serves both the status error and the parsed
    // answer.
    const auto text = utf8_lossy(answer->body);
    if (answer->status < 200 || answer->status > 299)
        co_return fail(fmt::format(fmt::runtime(kUploadStatus), answer->status, text));
    co_return auth::answer_from_body(text);
}

}  // namespace pelmora::video
