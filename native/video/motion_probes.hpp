#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json.hpp"
#include "core/unique_fd.hpp"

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

// Two facts of the metadata probe beside the video's size that decide which frames ffmpeg's own
// single-probe call picks: the container's start time, from which its seek counts, and whether the
// file holds one stream only, which spares the first frame of a burst from being repeated over the
// slots before it.
struct ProbeSource {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::int64_t start_us = 0;
    bool single_stream = false;
};

// Probes on every k-th sampled frame, k = n / probes (at least 1); none when `probes` is 0.
std::vector<MotionProbeJob> select_motion_probe_jobs(std::uint64_t frames, double step_seconds, std::uint32_t probes);

// The longer side becomes 96 pixels, the shorter keeps the aspect ratio, neither under 8.
std::pair<std::uint32_t, std::uint32_t> probe_frame_size(std::uint32_t video_width, std::uint32_t video_height);

// The single-probe call: ffmpeg seeks to the job's time and decodes from the key frame before it.
// It stays the reference that the bursts of the one decode are held to.
std::vector<std::string> motion_probe_args(const MotionProbeJob& job, const std::string& video, std::uint32_t width, std::uint32_t height);

// Runs the single-probe call; nothing when ffmpeg cannot be started or delivers too few bytes.
std::optional<MotionProbeSet> run_motion_probe(
    const MotionProbeJob& job, const std::string& video, const std::string& ffmpeg, std::uint32_t video_width, std::uint32_t video_height);

// The filter of a second output of the decoder that reads the whole video from its start: every
// job's burst, three W x H grey frames, one burst after the other in job order, each the frames
// that the single-probe call gives for its job.
std::string motion_burst_filter(const std::vector<MotionProbeJob>& jobs, const ProbeSource& source);

// The bursts of one validation, cut from the decoder's own decode: a private folder holding the
// filter script of the decoder's second output and the file that output writes, read as it grows.
// The folder goes with everything in it when the record is released.
class MotionBursts {
public:
    // Nothing when the folder or its files cannot be made: the frames then go without motion.
    static std::unique_ptr<MotionBursts> create();
    ~MotionBursts();
    MotionBursts(const MotionBursts&) = delete;
    MotionBursts& operator=(const MotionBursts&) = delete;

    // The arguments of the decoder's second output, which reads its filter from the script.
    std::vector<std::string> output_args() const;
    // Writes the script for `jobs`, before the decoder reads it; false when it could not be
    // written whole.
    bool write_filter(std::vector<MotionProbeJob> jobs, const ProbeSource& source);
    // Reads the whole bursts written since the last call and answers how many they are. A burst
    // still being written waits for the next call.
    std::uint64_t read_arrived();
    // Jobs whose burst has not arrived (yet).
    std::uint64_t jobs_left() const { return m_jobs.size() - m_delivered; }
    // The bursts that arrived, by frame index.
    MotionProbeMap take() { return std::move(m_results); }

private:
    MotionBursts() = default;

    std::filesystem::path m_folder;
    UniqueFd m_output;
    std::vector<MotionProbeJob> m_jobs;
    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
    std::string m_pending;
    std::size_t m_delivered = 0;
    MotionProbeMap m_results;
};

OrderedJson to_json(const MotionProbeSet& probe);

}  // namespace pelmora::video
