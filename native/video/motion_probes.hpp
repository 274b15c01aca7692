#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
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

// The video the probes look at, with two facts of its metadata probe that decide which frames
// ffmpeg's own single-probe call picks: the container's start time, from which its seek counts,
// and whether the file holds one stream only, which spares the first frame of a burst from being
// repeated over the slots before it.
struct ProbeSource {
    std::string video;
    std::string ffmpeg;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::int64_t start_us = 0;
    bool single_stream = false;
};

// Told how many probes have just finished, with a burst or without; called on the probe threads.
using ProbeCounter = std::function<void(std::uint64_t finished)>;

// Probes on every k-th sampled frame, k = n / probes (at least 1); none when `probes` is 0.
std::vector<MotionProbeJob> select_motion_probe_jobs(std::uint64_t frames, double step_seconds, std::uint32_t probes);

// The longer side becomes 96 pixels, the shorter keeps the aspect ratio, neither under 8.
std::pair<std::uint32_t, std::uint32_t> probe_frame_size(std::uint32_t video_width, std::uint32_t video_height);

// The single-probe call: ffmpeg seeks to the job's time and decodes from the key frame before it.
// It stays the reference that the bursts of one decode are held to.
std::vector<std::string> motion_probe_args(const MotionProbeJob& job, const std::string& video, std::uint32_t width, std::uint32_t height);

// Runs the single-probe call; nothing when ffmpeg cannot be started or delivers too few bytes.
std::optional<MotionProbeSet> run_motion_probe(
    const MotionProbeJob& job, const std::string& video, const std::string& ffmpeg, std::uint32_t video_width, std::uint32_t video_height);

// At most this many bursts come out of one ffmpeg run, which keeps its filter graph small.
inline constexpr std::size_t kMaxBurstsPerRun = 32;

// Splits the jobs, in order, into runs of consecutive jobs of nearly equal length: two runs or
// more whenever there are two jobs, so that both workers decode, each its own stretch of the video.
std::vector<std::vector<MotionProbeJob>> group_motion_probe_jobs(const std::vector<MotionProbeJob>& jobs);

// One ffmpeg run for a group of jobs: it seeks to the first job's time as the single-probe call
// does, decodes on to the last job's burst and writes the bursts one after the other, three W × H
// grey frames each, every burst the frames that the single-probe call gives for its job.
std::vector<std::string> motion_burst_args(const std::vector<MotionProbeJob>& group, const ProbeSource& source);

// The body of the probe thread: two workers take the groups in turn, one ffmpeg run each, and
// count every job on `finished` once its burst has arrived or cannot arrive any more. Throws when a
// worker ended abnormally, so that the caller then has no probes at all.
MotionProbeMap run_motion_probe_workers(std::vector<MotionProbeJob> jobs, ProbeSource source, ProbeCounter finished = {});

// The probe thread of one validation. Joining answers its map (empty when it ended abnormally);
// a thread left unjoined is detached and its results dropped.
class MotionProbeThread {
public:
    MotionProbeThread(std::vector<MotionProbeJob> jobs, ProbeSource source, ProbeCounter finished = {});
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
