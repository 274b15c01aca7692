#include "transcode_video.hpp"

#include <filesystem>

#include "cut_arguments.hpp"
#include "error.hpp"
#include "ffmpeg_job.hpp"
#include "ffmpeg_paths.hpp"
#include "ffmpeg_runner.hpp"

namespace pelmora::video {
namespace {

// Two canonical paths name one file when they are equal, or when they lead to the same file on
// disk (a hard link).
bool name_one_file(const std::string& first, const std::string& second)
{
    if (first == second)
        return true;
    std::error_code ec;
    return std::filesystem::equivalent(first, second, ec) && !ec;
}

}  // namespace

Result<std::pair<std::string, std::string>> check_transcode_paths(shell::AppHandle& app, const std::string& input, const std::string& output)
{
    if (input.empty() || output.empty())
        return fail(std::string(errors::kPathsRequired));
    if (input == output)
        return fail(std::string(errors::kCompatOutputIsInput));
    auto checked_input = TRY(scoped_input_path(app, input));
    auto checked_output = TRY(app_data_output_path(app.paths(), output));
    // Two texts may still name one file, which "-y" would overwrite while ffmpeg reads it.
    if (name_one_file(checked_input, checked_output))
        return fail(std::string(errors::kCompatOutputIsInput));
    return std::pair { std::move(checked_input), std::move(checked_output) };
}

asio::awaitable<Result<Json>> transcode_video_for_compatibility(shell::Call& call)
{
    auto input = CO_TRY(call.args.required<std::string>("inputPath"));
    auto output = CO_TRY(call.args.required<std::string>("outputPath"));
    auto [checked_input, checked_output] = CO_TRY(check_transcode_paths(call.app, input, output));
    const std::string ffmpeg = resolve_ffmpeg_path(call.app.paths());
    auto encoded = co_await run_ffmpeg_job(call.app.runtime(), ffmpeg, transcode_arguments(checked_input, checked_output));
    CO_TRY(std::move(encoded));
    co_return Json(output);
}

}  // namespace pelmora::video
