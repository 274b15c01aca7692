#include "validate_video_frames.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "args.hpp"
#include "core/panic.hpp"
#include "shell/scope_path.hpp"
#include "error.hpp"
#include "ffmpeg_runner.hpp"
#include "frame_validation.hpp"
#include "text.hpp"

namespace pelmora::video {
namespace {

constexpr std::string_view kModelFile = "rfdetr-nano.onnx";

bool has_control_characters(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

bool entry_exists(const std::filesystem::path& path)
{
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    return !ec && status.type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::filesystem::path find_model_path(const shell::Paths& paths)
{
    if (auto resources = paths.resources()) {
        auto candidate = *resources / "models" / kModelFile;
        if (entry_exists(candidate))
            return candidate;
#if !defined(PELMORA_DEVELOPMENT_LOOKUPS)
        // Released builds load the model from their own resources only; a missing file is then
        // reported by the session's load.
        return candidate;
#endif
    }
#if defined(PELMORA_DEVELOPMENT_LOOKUPS)
    std::filesystem::path parent = std::filesystem::path("..") / "models" / kModelFile;
    if (entry_exists(parent))
        return parent;
    return std::filesystem::path("models") / kModelFile;
#else
    return {};
#endif
}

Result<std::string> ffmpeg_input_path(const std::string& path)
{
    if (has_control_characters(path))
        return fail(std::string(errors::kPathControlCharacters));
    std::filesystem::path given(path);
    if (!given.is_absolute())
        return fail(fmt::format(fmt::runtime(errors::kPathNotAbsolute), path));
    // A missing file keeps its normalised path, so that ffmpeg reports it as before.
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(given, ec);
    if (ec)
        canonical = given.lexically_normal();
    std::string text = canonical.string();
    // Links may lead anywhere: check what is actually handed over.
    if (has_control_characters(text))
        return fail(std::string(errors::kPathControlCharacters));
    if (text.empty() || text.front() != '/')
        return fail(fmt::format(fmt::runtime(errors::kPathNotAbsolute), path));
    return text;
}

void send_validation_progress(shell::AppHandle& app, std::uint64_t channel, std::uint64_t current, std::uint64_t total)
{
    try {
        app.send_to_channel(channel, Json { { "current", current }, { "total", total } });
    } catch (...) {
        // Progress is advisory; the validation goes on.
    }
}

Result<std::string> scoped_input_path(shell::Call& call, const std::string& path)
{
    auto video = TRY(ffmpeg_input_path(path));
    // ffmpeg follows playlists and concat lists to further files and hosts: only files that the
    // page may read itself are handed over.
    const auto& fs_scope = call.app.context().authority.global_scopes;
    auto scope = fs_scope.find("fs");
    auto& app = call.app;
    shell::PathScope allowed(scope == fs_scope.end() ? std::vector<Json>() : scope->second.allow,
        scope == fs_scope.end() ? std::vector<Json>() : scope->second.deny, app.paths(),
        [&app](const std::filesystem::path& canonical) { return app.is_picked_path(canonical); });
    if (!allowed.allows(video))
        return fail(fmt::format(fmt::runtime(errors::kPathNotInScope), path));
    return video;
}

asio::awaitable<Result<Json>> validate_video_frames(shell::Call& call)
{
    auto args = CO_TRY(decode_validate_args(call.args));
    auto video = CO_TRY(scoped_input_path(call, args.path));
    auto& app = call.app;
    const std::string ffmpeg = resolve_ffmpeg_path(app.paths());
    const std::filesystem::path model = find_model_path(app.paths());
    const FrameExtractOpts opts = args.opts;
    const std::uint64_t channel = args.on_progress;
    ProgressSink progress = [&app, channel](std::uint64_t current, std::uint64_t total) { send_validation_progress(app, channel, current, total); };

    std::optional<std::string> join_error;
    Result<FrameValidationResult> result = fail(std::string());
    try {
        result = co_await app.runtime().blocking([&] { return run_frame_validation(ffmpeg, model, video, opts, progress); });
    } catch (...) {
        join_error = fmt::format("task panicked: {}", report_failure(std::current_exception()));
    }
    if (join_error)
        co_return fail(fmt::format(fmt::runtime(errors::kJobJoinFailed), *join_error));
    auto validated = CO_TRY(std::move(result));
    // The result is a fixed-layout record: it reaches the page in its own member order.
    call.respond_ordered(to_json(validated));
    co_return Json();
}

}  // namespace pelmora::video
