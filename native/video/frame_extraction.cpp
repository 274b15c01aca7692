/*
 * Turns a video address into a cached folder of numbered JPEG frames. A call first waits for its
 * key's turn, then looks for a valid record in the key's folder and answers from it if there is
 * one. Otherwise it sweeps stale folders, empties its own, downloads the video, lets ffmpeg decode
 * it and writes the record last, so a record stands for a finished folder. File work and decoding
 * run through the runtime's blocking call while the coroutine awaits them.
 */
#include "frame_extraction.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "core/file_write.hpp"
#include "core/json_decode.hpp"
#include "core/utf8.hpp"
#include "error.hpp"
#include "ffmpeg_input.hpp"
#include "ffmpeg_runner.hpp"
#include "ffmpeg_paths.hpp"

namespace pelmora::video {
namespace {

// Dots and slashes are left out, so a key cannot be ".." or reach into another folder.
bool is_key_character(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'; }

// Text of white space alone gives an empty string, caught before the subtraction. For " a b\n" the
// first kept index is 1 and the last 3, so 3 characters remain: "a b".
std::string trim_white_space(std::string_view text)
{
    constexpr std::string_view white = " \t\n\r\f\v";
    auto begin = text.find_first_not_of(white);
    if (begin == std::string_view::npos)
        return {};
    return std::string(text.substr(begin, text.find_last_not_of(white) - begin + 1));
}

// The dot must not come first, so ".jpg" is no frame, while "000001.jpg" with its dot at 6 is. The
// match is case-sensitive.
bool has_jpg_extension(const std::string& name)
{
    auto dot = name.rfind('.');
    return dot != std::string::npos && dot > 0 && name.compare(dot + 1, std::string::npos, "jpg") == 0;
}

// Failing to open the folder is an error; failing while stepping through it ends the count with
// what was found so far.
Result<std::uint64_t> count_jpg_files(const std::filesystem::path& folder)
{
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec)
        return fail(ec.message());
    std::uint64_t count = 0;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        count += has_jpg_extension(it->path().filename().string());
    }
    return count;
}

// The cached count, or a fresh empty folder after the sweep.
Result<std::optional<std::uint64_t>> open_frames_folder(const FrameJob& job, const std::filesystem::path& folder)
{
    if (auto cached = cached_frame_count(folder))
        return cached;
    // This key's own folder is spared here because it is cleared below, where a failure is
    // reported instead of ignored.
    sweep_stale_folders(job.root, job.key, job.now);
    std::error_code ec;
    // The entry itself is examined, so a dangling link counts as present and is removed; following
    // it would report nothing there and leave it in the way.
    if (std::filesystem::symlink_status(folder, ec).type() != std::filesystem::file_type::not_found) {
        // remove_all takes a link away without following it.
        std::filesystem::remove_all(folder, ec);
        if (ec)
            return fail(fmt::format(fmt::runtime(errors::kCannotClear), folder.string(), ec.message()));
    }
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return fail(fmt::format(fmt::runtime(errors::kCannotCreate), folder.string(), ec.message()));
    // A success holding no count means a miss, distinct from a failure.
    return std::optional<std::uint64_t>();
}

Result<std::uint64_t> decode_and_record(const std::string& ffmpeg, const std::filesystem::path& folder)
{
    auto count = TRY(extract_pose_frames_blocking(ffmpeg, folder));
    const auto record = folder / kFramesRecord;
    // Doubled braces are literal ones in the format: a count of 40 writes {"count":40}. Any
    // earlier failure has already returned, so no record exists for it.
    if (auto failed = write_file(record, fmt::format(R"({{"count":{}}})", count)))
        return fail(fmt::format(fmt::runtime(errors::kCannotWrite), record.string(), failed.message()));
    return count;
}

}  // namespace

// The empty key needs its own test, since all_of is true for an empty range.
bool is_frames_key(std::string_view key) { return !key.empty() && std::all_of(key.begin(), key.end(), is_key_character); }

// A missing, unreadable or malformed record is a miss, not an error, so the caller rebuilds the
// folder.
std::optional<std::uint64_t> cached_frame_count(const std::filesystem::path& folder)
{
    std::ifstream file(folder / kFramesRecord, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (!file || !is_utf8(text.view()))
        return std::nullopt;
    auto record = json_decode::parse(text.view());
    if (!record || !record->is_object())
        return std::nullopt;
    auto count = record->find("count");
    // The parser keeps every non-negative integer as unsigned; fractions and negatives are not.
    if (count == record->end() || !count->is_number_unsigned())
        return std::nullopt;
    return count->get<std::uint64_t>();
}

void sweep_stale_folders(const std::filesystem::path& root, std::string_view keep, std::chrono::system_clock::time_point now)
{
    std::error_code ec;
    std::filesystem::directory_iterator it(root, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const auto& path = it->path();
        if (path.filename() == keep)
            continue;
        // The entry itself: a link's own time, and a link is removed, never followed.
        struct stat info { };
        if (::lstat(path.c_str(), &info) != 0 || !(S_ISDIR(info.st_mode) || S_ISLNK(info.st_mode)))
            continue;
        const auto modified = std::chrono::system_clock::time_point(std::chrono::seconds(info.st_mtim.tv_sec));
        // Future dates are passed over before the subtraction. An age of exactly kStaleAfter,
        // 604800 seconds or seven days, is still kept.
        if (modified > now || now - modified <= kStaleAfter)
            continue;
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
}

// Holds its thread until ffmpeg ends, so extract_frames reaches it through the runtime's blocking
// call.
Result<std::uint64_t> extract_pose_frames_blocking(const std::string& ffmpeg, const std::filesystem::path& folder)
{
    // The folder comes from the data directory's setting: it is handed over as ffmpeg needs it.
    const auto base = TRY(ffmpeg_input_path(folder.string()));
    const auto video = std::filesystem::path(base) / kDownloadedVideo;
    // The download holds whatever the server sent: it is read as a video or not at all.
    auto output = run_ffmpeg_collect(ffmpeg,
        ffmpeg_arguments({ "-hide_banner", "-loglevel", "error", "-y" }, video_input(video.string()),
            { "-vsync", "0", "-q:v", "3", (std::filesystem::path(base) / "%06d.jpg").string() }));
    // A program that never started has no status or error output to report, so this comes before
    // the status check.
    if (!output)
        return fail(fmt::format(fmt::runtime(errors::kFfmpegCouldNotStart), output.error().message()));
    if (!process::exited_successfully(output->status))
        return fail(fmt::format(fmt::runtime(errors::kFfmpegFailed), trim_white_space(utf8_lossy(output->err))));
    std::error_code ignored;
    // Reached only after ffmpeg succeeded; a failed decode keeps the video. A failed removal does
    // no harm to the count, which takes .jpg names only.
    std::filesystem::remove(video, ignored);
    auto count = TRY(count_jpg_files(folder));
    if (count == 0)
        return fail(std::string(errors::kNoFramesWritten));
    return count;
}

OrderedJson frames_answer(const ExtractedFrames& frames)
{
    OrderedJson answer = OrderedJson::object();
    answer["dir"] = utf8_lossy(frames.dir.native());
    answer["count"] = frames.count;
    return answer;
}

asio::awaitable<Result<ExtractedFrames>> extract_frames(shell::Runtime& runtime, FrameKeyLocks& locks, FrameJob job)
{
    const auto folder = job.root / job.key;
    // Held until the coroutine ends. A second call for the key waits here and then finds the
    // record; without the turn it would clear the folder while the first was still filling it.
    const auto turn = co_await locks.turn(job.key);

    // The lambda's references stay valid because job and folder live in the coroutine frame across
    // the await.
    auto opened = co_await runtime.blocking([&] { return open_frames_folder(job, folder); });
    auto cached = CO_TRY(std::move(opened));
    if (cached)
        co_return ExtractedFrames { folder, *cached };

    // Built before the await: GCC 12 destroys temporaries of a co_await operand twice.
    VideoDownload download { job.url, folder / kDownloadedVideo, job.limits, job.development };
    // The folder was created in the step before, so the download has a place to write to.
    auto downloaded = co_await download_video(runtime.blocking_pool(), std::move(download));
    CO_TRY(std::move(downloaded));

    auto decoded = co_await runtime.blocking([&] { return decode_and_record(job.ffmpeg, folder); });
    auto count = CO_TRY(std::move(decoded));
    co_return ExtractedFrames { folder, count };
}

}  // namespace pelmora::video
