/*
 * Handles the page's command to upload a video: it finds the file, checks that it may be sent, and
 * hands it to a transfer. The request, auth state, token snapshot and base URL are settled first,
 * so a failure there ends the call before the file is looked up. The file checks then run as a
 * blocking job, and the canonical path they return is the one the transfers receive.
 */
#include "upload/commands.hpp"

#include <filesystem>

#include <fmt/format.h>

#include "auth/api_request.hpp"
#include "auth/auth_state.hpp"
#include "shell/blocking_job.hpp"
#include "upload/errors.hpp"
#include "upload/models.hpp"
#include "upload/transfer.hpp"

namespace pelmora::upload {

namespace {

namespace fs = std::filesystem;
constexpr std::string_view kCommand = "native_upload_analysis_video";

struct LocatedVideo {
    fs::path path;  // canonical
    std::uint64_t size = 0;
};

bool inside(const fs::path& path, const fs::path& folder)
{
    auto relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && relative.is_relative();
}

// The page names the file: only the application's own files and files the user picked in a
// dialog may leave the machine. Links are resolved first, so neither a link nor ".." escapes.
bool video_allowed(shell::AppHandle& app, const fs::path& canonical)
{
    if (app.is_picked_path(canonical))
        return true;
    const auto& paths = app.paths();
    for (auto folder : { paths.app_data(), paths.app_local_data(), paths.app_cache(), paths.app_config(), paths.app_log() }) {
        if (!folder)
            continue;
        std::error_code error;
        // The video's path is canonical, so a folder reached through a link would not match unless
        // resolved too. The weak form also accepts a folder that does not exist yet.
        auto resolved = fs::weakly_canonical(*folder, error);
        if (!error && inside(canonical, resolved))
            return true;
    }
    return false;
}

Result<LocatedVideo> locate_video(shell::AppHandle& app, const std::string& given)
{
    std::error_code error;
    auto canonical = fs::canonical(fs::path(given), error);
    if (error)
        return fail(fmt::format(fmt::runtime(kVideoNotFound), given, error.message()));
    // Checked before the size is read; the error names the path as given, not where its links
    // lead.
    if (!video_allowed(app, canonical))
        return fail(fmt::format(fmt::runtime(kVideoNotAllowed), given));
    auto size = fs::file_size(canonical, error);
    if (error)
        return fail(fmt::format(fmt::runtime(kVideoNotFound), given, error.message()));
    return LocatedVideo { std::move(canonical), size };
}

asio::awaitable<Result<Json>> native_upload_analysis_video(shell::Call& call)
{
    auto request = CO_TRY(call.args.record("request", decode_upload_request));
    auto state = CO_TRY(auth::managed_auth_state(call.app.state(), call.name));
    auto& app = call.app;

    auto snapshot = CO_TRY(auth::snapshot_auth_tokens(*state));
    auto base = CO_TRY(auth::resolve_api_base_url(request.api_base_url, snapshot));

    auto located = co_await shell::run_blocking(app.runtime(), [&] { return locate_video(app, request.local_video_path); });
    // A job that did not return is on record with the crash hook; the page hears only that it failed.
    if (!located)
        co_return fail(fmt::format(fmt::runtime(kVideoNotFound), request.local_video_path, kBackgroundTaskFailed));
    // The outer result told whether the job returned; this one carries locate_video's own error.
    auto video = CO_TRY(std::move(*located));
    if (video.size == 0)
        co_return fail(fmt::format(fmt::runtime(kVideoEmpty), request.local_video_path));

    auto via_session = co_await upload_via_session(*state, app, request, base, video.size, video.path);
    auto session_answer = CO_TRY(std::move(via_session));
    // An error has already ended the call above; a session that yields no answer falls through to
    // multipart.
    if (session_answer)
        co_return std::move(*session_answer);
    co_return co_await upload_via_multipart(*state, app, request, base, video.path);
}

}  // namespace

std::vector<shell::CommandSpec> commands() { return { { std::string(kCommand), shell::Runs::Task, shell::TaskHandler(native_upload_analysis_video) } }; }

}  // namespace pelmora::upload
