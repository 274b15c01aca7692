#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <asio/awaitable.hpp>
#include <asio/thread_pool.hpp>

#include "core/result.hpp"

namespace pelmora::video {

// The limits of one video download. The body goes straight to disk, so the cap bounds the disk
// space a single address can take, not memory.
struct DownloadLimits {
    std::chrono::milliseconds connect { 20000 };
    std::chrono::milliseconds idle { 30000 };  // no byte received for this long ends the download
    std::uint64_t max_mib = 500;
};

// Where a video may come from, at first and after every redirect: https anywhere; plain http only
// to this machine's loopback, and only in the development profile (the local stand-in backend).
bool video_url_allowed(std::string_view url, bool development);

struct VideoDownload {
    std::string url;
    std::filesystem::path destination;  // created or emptied once a successful answer arrives
    DownloadLimits limits;
    bool development = false;
};

// GETs the video with the client's default headers and streams its body into the destination.
// Failures: "Video download failed: " and the client's text, the status and its reason phrase, or
// the cap; "Cannot save the video: " and the system's text. The exchange runs on `pool`.
asio::awaitable<Result<void>> download_video(asio::thread_pool& pool, VideoDownload download);

}  // namespace pelmora::video
