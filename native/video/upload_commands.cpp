/*
 * Carries one command from the page to the API through a chain in which the first failure becomes
 * the answer: decode the request, settle the base address, resolve and check the file, then
 * upload. The file checks go through the runtime's blocking call while the coroutine waits. A
 * block session is tried first, and the whole file goes out as one form only when that attempt
 * yields an empty optional.
 */
#include "upload_commands.hpp"

#include <filesystem>

#include <fmt/format.h>

#include "auth/api_request.hpp"
#include "auth/auth_state.hpp"
#include "auth/decode.hpp"
#include "core/panic.hpp"
#include "upload_errors.hpp"
#include "upload_models.hpp"
#include "upload_transfer.hpp"

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // GCC 12 misreads Asio's coroutine frames

namespace pelmora::video {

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
        // The folder is resolved like the file, or a link in its own path would make the two
        // incomparable. The weak form accepts a folder that does not exist yet; an error only
        // skips this folder.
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
    if (!video_allowed(app, canonical))
        return fail(fmt::format(fmt::runtime(kVideoNotAllowed), given));
    auto size = fs::file_size(canonical, error);
    if (error)
        return fail(fmt::format(fmt::runtime(kVideoNotFound), given, error.message()));
    return LocatedVideo { std::move(canonical), size };
}

asio::awaitable<Result<Json>> native_upload_analysis_video(const shell::Invoke& invoke, shell::AppHandle& app)
{
    auto request = auth::request_arg(invoke, kCommand, decode_upload_request);
    if (!request)
        co_return fail(request.error());
    auto state = auth::managed_auth_state(app, kCommand);
    if (!state)
        co_return fail(state.error());

    // This snapshot serves only to choose the base address; each upload path obtains its own
    // access token later.
    auto snapshot = auth::snapshot_auth_tokens(**state);
    if (!snapshot)
        co_return fail(snapshot.error());
    auto base = auth::resolve_api_base_url(request->api_base_url, *snapshot);
    if (!base)
        co_return fail(base.error());

    Result<LocatedVideo> located = fail(fmt::format(fmt::runtime(kVideoNotFound), request->local_video_path, kBackgroundTaskFailed));
    try {
        // Capturing by reference works because this coroutine's frame, which holds the request,
        // stays alive until the awaited call finishes.
        located = co_await app.runtime().blocking([&] { return locate_video(app, request->local_video_path); });
    } catch (const Panic&) {
        // This handler stands first so that a Panic is passed on and not turned into an ordinary
        // failure by the next one.
        throw;
    } catch (const std::exception&) {
        // The answer stays "background task failed".
    }
    if (!located)
        co_return fail(located.error());
    if (located->size == 0)
        co_return fail(fmt::format(fmt::runtime(kVideoEmpty), request->local_video_path));

    auto via_session = co_await upload_via_session(**state, app, *request, *base, located->size, located->path);
    if (!via_session)
        co_return fail(via_session.error());
    if (*via_session)
        co_return auth::json_value_response(std::move(**via_session));
    auto via_form = co_await upload_via_multipart(**state, app, *request, *base, located->path);
    if (!via_form)
        co_return fail(via_form.error());
    co_return auth::json_value_response(std::move(*via_form));
}

}  // namespace

shell::CommandList upload_commands()
{
    return { shell::CommandDef { std::string(kCommand), shell::RunMode::Task, {}, native_upload_analysis_video } };
}

}  // namespace pelmora::video
