/*
 * Sends the whole video and its description as one form POST, the way taken when the backend
 * offers no upload sessions. The form names the video by path, so its bytes are not loaded here,
 * and the answer's status and body decide between a failure text and a JSON result.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

#include "auth/api_request.hpp"
#include "core/utf8.hpp"
#include "upload/errors.hpp"
#include "upload/transfer.hpp"

namespace pelmora::upload {

asio::awaitable<Result<Json>> upload_via_multipart(auth::AuthState& state, shell::AppHandle& app, const UploadAnalysisVideoRequest& request,
    const std::string& api_base_url, const std::filesystem::path& video)
{
    // libcurl opens the file again as it sends; this open only gives the failure its own text.
    if (std::FILE* probe = std::fopen(video.c_str(), "rb"))
        std::fclose(probe);
    else
        co_return fail(fmt::format(fmt::runtime(kOpenForUpload), std::strerror(errno)));

    auth::BackendRequest upload;
    upload.method = "POST";
    upload.url = auth::join_api_url(api_base_url, "/analyses/upload-video");
    upload.credentials = auth::Credentials::Bearer;
    upload.api_base_url = api_base_url;
    upload.bearer_first = true;
    upload.accept_json = false;
    upload.connect_timeout = {};
    upload.idle_timeout = kMultipartIdleTimeout;
    // The video part goes first and the JSON part second; the upload test checks this order.
    upload.form = {
        http::FormPart { "video", "", video, request.file_name, "video/mp4" },
        http::FormPart { "data", multipart_data_text(request), std::nullopt, "", "" },
    };

    auto sent = co_await auth::send_to_backend(state, app, std::move(upload));
    // Failures come in two layers: the outer one is returned as it is, the inner one gets the
    // kUploadFailed text.
    auto answer = CO_TRY(std::move(sent));
    if (!answer)
        co_return fail(fmt::format(fmt::runtime(kUploadFailed), answer.error().message));
    const auto text = utf8_lossy(answer->body);
    if (answer->status < 200 || answer->status > 299)
        co_return fail(fmt::format(fmt::runtime(kUploadStatus), answer->status, text));
    // The body need not be JSON: the tests expect "OK" to become {"message":"OK"} and a blank body
    // {}.
    co_return auth::answer_from_body(text);
}

}  // namespace pelmora::upload
