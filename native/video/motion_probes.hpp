#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/json.hpp"

namespace pelmora::video {

// One probe to run: three grey frames 1/30 s apart from the time of one sampled frame.
struct MotionProbeJob {
    std::uint64_t frame_index = 0;
    double time_ms = 0;  // a whole number of milliseconds
};

// What a probe yields: three W × H 8-bit luma frames, one after the other, in Base64.
struct MotionProbeSet {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::array<double, 3> times_ms {};
    std::string frames;
};

using MotionProbeMap = std::map<std::uint64_t, MotionProbeSet>;

// Probes on every k-th sampled frame, k = n / probes (at least 1); none when `probes` is 0.
std::vector<MotionProbeJob> select_motion_probe_jobs(std::uint64_t frames, double step_seconds, std::uint32_t probes);

// The longer side becomes 96 pixels, the shorter keeps the aspect ratio, neither under 8.
std::pair<std::uint32_t, std::uint32_t> probe_frame_size(std::uint32_t video_width, std::uint32_t video_height);

std::vector<std::string> motion_probe_args(const MotionProbeJob& job, const std::string& video, std::uint32_t width, std::uint32_t height);

// Runs one probe; nothing when ffmpeg cannot be started or delivers too few bytes.
std::optional<MotionProbeSet> run_motion_probe(
    const MotionProbeJob& job, const std::string& video, const std::string& ffmpeg, std::uint32_t video_width, std::uint32_t video_height);

// The body of the probe thread: two workers take the jobs in turn. Throws when a worker ended
// abnormally, so that the caller then has no probes at all.
MotionProbeMap run_motion_probe_workers(
    std::vector<MotionProbeJob> jobs, std::string video, std::string ffmpeg, std::uint32_t video_width, std::uint32_t video_height);

// The probe thread of one validation. Joining answers its map (empty when it ended abnormally);
// a thread left unjoined is detached and its results dropped.
class MotionProbeThread {
public:
    MotionProbeThread(std::vector<MotionProbeJob> jobs, std::string video, std::string ffmpeg, std::uint32_t video_width, std::uint32_t video_height);
    ~MotionProbeThread();
    MotionProbeThread(const MotionProbeThread&) = delete;
    MotionProbeThread& operator=(const MotionProbeThread&) = delete;

    MotionProbeMap join();

private:
    std::future<MotionProbeMap> m_result;
    std::thread m_thread;
};

OrderedJson to_json(const MotionProbeSet& probe);

}  // namespace pelmora::video
