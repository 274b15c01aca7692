#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appearance_grid.hpp"
#include "core/json.hpp"
#include "core/result.hpp"
#include "detector.hpp"
#include "motion_probes.hpp"
#include "validation_progress.hpp"

namespace pelmora::video {

// The options of one validation, after defaults.
struct FrameExtractOpts {
    float samples_per_second = 3.0f;
    std::uint32_t max_frames = 120;
    std::uint32_t input_size = 384;  // side S of the square frames given to the detector
    float score_threshold = 0.45f;
    std::uint32_t motion_probes = 0;
};

// The side S is bounded: 0 would never fill a frame and stall the decoder, and a huge side
// overflows the frame and tensor sizes.
inline constexpr std::uint32_t kMinInputSize = 1;
inline constexpr std::uint32_t kMaxInputSize = 2048;

// The probes are bounded: each job is a branch of the decoder's filter script, and there are up
// to twice as many jobs as probes asked for. Ten times the page's 24, and a probe on every frame
// of the default 120.
inline constexpr std::uint32_t kMaxMotionProbes = 240;

struct FrameDetections {
    std::uint64_t frame_index = 0;
    std::uint64_t time_ms = 0;
    std::uint64_t inference_ms = 0;
    FrameObjects objects;
    std::optional<AppearanceGrid> appearance;
    std::optional<MotionProbeSet> motion;
};

struct FrameValidationResult {
    std::uint64_t duration_ms = 0;
    std::uint32_t video_width = 0;
    std::uint32_t video_height = 0;
    std::vector<FrameDetections> frames;
};

// The answer of the command, its members in their fixed order.
OrderedJson to_json(const FrameValidationResult& result);

// From the metadata probe: the first "Duration: " line of the error output decides (seconds,
// finite and positive), and the first "#dimensions 0:" line of the listing.
Result<double> parse_duration(std::string_view probe_stderr);
Result<std::pair<std::uint32_t, std::uint32_t>> parse_dimensions(std::string_view framecrc);
// Also from the probe's error output, for the motion probes: the container's start time in
// microseconds from ", start: " on the first duration line (0 when it is missing or unreadable),
// and the number of streams that the probe lists for its input.
std::int64_t parse_start_time(std::string_view probe_stderr);
std::size_t count_input_streams(std::string_view probe_stderr);

// n frames spread evenly over the video, `step` seconds apart (n is at least 2).
struct SamplingPlan {
    std::uint64_t frames = 0;
    double step = 0;
    double rate = 0;
};
SamplingPlan plan_sampling(double duration_seconds, float samples_per_second, std::uint32_t max_frames);

std::vector<std::string> metadata_probe_args(const std::string& video);
std::string decoder_filter(double rate, std::uint32_t side);
// The decoder starts beside the metadata probe and opens the video meanwhile; its filter, which
// needs the probe's duration, then arrives on its standard input as a script that also ends the
// stream after `frames` frames. With `bursts` the same decode also writes the motion probes' bursts.
std::vector<std::string> decoder_args(const std::string& video, const MotionBursts* bursts = nullptr);
std::string decoder_script(const std::string& filter, std::uint64_t frames);

// The blocking job: probe, decode the sampled frames and the motion probes' bursts in one run,
// detect, sample the appearance grid. Uses `cell`'s session (made from `model` on first use),
// holding it for the whole frame loop. `progress` is called from this thread only, never after the
// job has answered.
Result<FrameValidationResult> run_frame_validation(const std::string& ffmpeg, const std::filesystem::path& model, const std::string& video,
    const FrameExtractOpts& opts, const ProgressSink& progress, DetectorCell& cell = detector_session());

}  // namespace pelmora::video
