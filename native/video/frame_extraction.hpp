#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <asio/awaitable.hpp>

#include "core/json.hpp"
#include "core/result.hpp"
#include "frame_key_locks.hpp"
#include "shell/runtime.hpp"
#include "video_download.hpp"

namespace pelmora::video {

// The frames cache in the application data directory: one folder per key, holding 000001.jpg,
// 000002.jpg, ... and, once every frame is there, frames.json ({"count":N}).
inline constexpr std::string_view kFramesFolder = "pose-frames";
inline constexpr std::string_view kFramesRecord = "frames.json";
inline constexpr std::string_view kDownloadedVideo = "video.mp4";
// Folders of other keys untouched for longer than this are swept by the next call that misses.
inline constexpr std::chrono::seconds kStaleAfter { 604800 };

// A key is not empty and holds only ASCII letters, digits, "-" and "_", so it is one folder name.
bool is_frames_key(std::string_view key);

// The count of a complete folder: its frames.json parses as an object whose "count" is a
// non-negative integer. Nothing else in the folder is looked at.
std::optional<std::uint64_t> cached_frame_count(const std::filesystem::path& folder);

// Removes every folder or link under `root`, other than `keep`, last modified more than
// kStaleAfter before `now`. Plain files, entries dated in the future and every failure are passed over.
void sweep_stale_folders(const std::filesystem::path& root, std::string_view keep, std::chrono::system_clock::time_point now);

// Decodes the downloaded video in `folder` into numbered JPEG files, removes the video and
// answers how many JPEG files the folder holds.
Result<std::uint64_t> extract_pose_frames_blocking(const std::string& ffmpeg, const std::filesystem::path& folder);

struct FrameJob {
    std::filesystem::path root;  // the pose-frames folder
    std::string key;  // a valid frames key
    std::string url;
    std::string ffmpeg;
    DownloadLimits limits;
    bool development = false;
    std::chrono::system_clock::time_point now;
};

struct ExtractedFrames {
    std::filesystem::path dir;
    std::uint64_t count = 0;
};

// {dir, count}, in this order; a path that is not UTF-8 has its bad bytes replaced.
OrderedJson frames_answer(const ExtractedFrames& frames);

// Answers the key's cached frames, or sweeps stale folders, downloads the video into a fresh
// folder, decodes it and records the count. A failure leaves the folder as far as it got, without
// frames.json. Calls for one key run one after another.
asio::awaitable<Result<ExtractedFrames>> extract_frames(shell::Runtime& runtime, FrameKeyLocks& locks, FrameJob job);

}  // namespace pelmora::video
