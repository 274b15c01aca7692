/*
 * Turns a folder of numbered pictures into a video by running ffmpeg. The command checks the
 * folder, the rate, the output and the sound in turn and starts ffmpeg only when the first picture
 * exists. The order matters: once the folder has passed its check, FolderRemoval deletes it on
 * every way out, while an earlier failure leaves it alone.
 */
#include "encode_overlay_video.hpp"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "cut_arguments.hpp"
#include "error.hpp"
#include "ffmpeg_job.hpp"
#include "ffmpeg_paths.hpp"
#include "ffmpeg_runner.hpp"

namespace pelmora::video {
namespace {

constexpr double kMinFps = 1;
constexpr double kMaxFps = 240;

namespace fs = std::filesystem;

// Removes the picture folder when the command ends, however it ends.
class FolderRemoval {
public:
    explicit FolderRemoval(std::string folder)
        : m_folder(std::move(folder))
    {
    }
    ~FolderRemoval()
    {
        // The form with an error code does not throw on a file-system error, which would end the
        // program inside a destructor; what cannot be removed stays behind.
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }
    FolderRemoval(const FolderRemoval&) = delete;
    FolderRemoval& operator=(const FolderRemoval&) = delete;

private:
    std::string m_folder;
};

// ffmpeg reads "%" in an input name as part of a number pattern, so a folder holding one would
// name other files than the ones written.
Result<std::string> picture_folder(const shell::Paths& paths, const std::string& given)
{
    auto folder = TRY(app_data_output_path(paths, given));
    std::error_code ec;
    if (folder.find('%') != std::string::npos || !fs::is_directory(folder, ec))
        return fail(fmt::format(fmt::runtime(errors::kInvalidPictureFolder), given));
    return folder;
}

}  // namespace

std::string picture_name(int index) { return fmt::format("frame-{:06d}.jpg", index); }

asio::awaitable<Result<Json>> encode_overlay_video(shell::Call& call)
{
    auto folder_arg = CO_TRY(call.args.required<std::string>("framesDir"));
    auto fps = CO_TRY(call.args.required<double>("fps"));
    auto output = CO_TRY(call.args.required<std::string>("outputPath"));
    auto audio = CO_TRY(call.args.optional<std::string>("audioPath"));
    if (folder_arg.empty() || output.empty())
        co_return fail(std::string(errors::kPathsRequired));
    auto folder = CO_TRY(picture_folder(call.app.paths(), folder_arg));
    // Lives in the coroutine's frame, so the folder is still there while ffmpeg is awaited.
    FolderRemoval removal(folder);

    // NaN needs the finite test, because both comparisons are false for it.
    if (!std::isfinite(fps) || fps < kMinFps || fps > kMaxFps)
        co_return fail(fmt::format(fmt::runtime(errors::kFpsOutOfRange), kMinFps, kMaxFps, fps));
    auto checked_output = CO_TRY(app_data_output_path(call.app.paths(), output));
    // The folder goes when the command ends, and a file in it would go with it.
    auto from_folder = fs::path(checked_output).lexically_relative(folder);
    // A relative path that starts with ".." leads out of the folder: seen from /d/p, /d/out.mp4 is
    // "../out.mp4" and passes, while /d/p/out.mp4 is "out.mp4" and is refused.
    if (!from_folder.empty() && from_folder.begin()->native() != "..")
        co_return fail(std::string(errors::kOutputInPictureFolder));
    std::optional<std::string> checked_audio;
    if (audio)
        checked_audio = CO_TRY(scoped_input_path(call.app, *audio));

    const std::string pattern = (fs::path(folder) / kPictureNamePattern).string();
    std::error_code ec;
    // ffmpeg counts from 0 here, so a sequence without picture 0 is refused before the program
    // starts.
    if (!fs::is_regular_file(fs::path(folder) / picture_name(0), ec))
        co_return fail(std::string(errors::kNoPictures));

    const std::string ffmpeg = resolve_ffmpeg_path(call.app.paths());
    auto encoded
        = co_await run_ffmpeg_job(call.app.runtime(), ffmpeg, picture_sequence_arguments(pattern, fmt::format("{}", fps), checked_audio, checked_output));
    CO_TRY(std::move(encoded));
    co_return Json(output);
}

}  // namespace pelmora::video
