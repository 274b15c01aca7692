#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <asio/awaitable.hpp>

#include "auth/auth_state.hpp"
#include "core/json.hpp"
#include "core/result.hpp"
#include "shell/app_handle.hpp"
#include "upload/models.hpp"

namespace pelmora::upload {

inline constexpr std::chrono::seconds kUploadConnectTimeout { 20 };
inline constexpr std::chrono::seconds kCreateSessionTimeout { 60 };
// The multipart upload has no overall limit (a large video on a slow link takes long), but a
// connection on which nothing moves for this long is given up.
inline constexpr std::chrono::seconds kMultipartIdleTimeout { 60 };

// The backend's session answer, or none when the backend offers no sessions (404, 405, 501) and
// the multipart upload is to be used instead. `video` is the checked, canonical path.
asio::awaitable<Result<std::optional<Json>>> upload_via_session(auth::AuthState& state, shell::AppHandle& app, const UploadAnalysisVideoRequest& request,
    const std::string& api_base_url, std::uint64_t file_length, const std::filesystem::path& video);

// The whole file in one multipart request, streamed from disk.
asio::awaitable<Result<Json>> upload_via_multipart(auth::AuthState& state, shell::AppHandle& app, const UploadAnalysisVideoRequest& request,
    const std::string& api_base_url, const std::filesystem::path& video);

// Sends "analysis-upload-progress"; a failed emission is ignored.
void emit_upload_progress(shell::AppHandle& app, const std::string& client_upload_id, std::uint64_t uploaded, std::uint64_t total, bool retrying);

// Plain http reaches the blob storage only in the development profile (the local emulator).
bool upload_url_allowed(std::string_view upload_url, bool development);

}  // namespace pelmora::upload
