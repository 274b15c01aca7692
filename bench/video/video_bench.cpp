// One validation of a clip (the two-pass fixture unless PELMORA_BENCH_CLIP names another), measured
// in the same run against ffmpeg decoding every frame of the clip, the bare decode of the sampled
// frames, the bare inference of those frames and the same validation without motion probes.
// Goal: validation <= 1.5 x max(full decode, inference): the probes' bursts come out of the
// sampled frames' own decode.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "core/child_process.hpp"
#include "video/detector.hpp"
#include "video/ffmpeg_runner.hpp"
#include "video/frame_validation.hpp"
#include "video/motion_probes.hpp"

using namespace pelmora;
using namespace pelmora::video;

namespace {

// The two-pass fixture, or the clip that PELMORA_BENCH_CLIP names (the pre-check bench measures its
// own clip with the same figures).
const std::string kClip = [] {
    const char* given = std::getenv("PELMORA_BENCH_CLIP");
    return given && *given ? std::string(given) : std::string(PELMORA_FIXTURES_DIR) + "/clips/two-pass.mp4";
}();
const std::string kModel = std::string(PELMORA_FIXTURES_DIR) + "/models/stand-in-detector.onnx";
const std::string kFfmpeg = "ffmpeg";
constexpr std::uint32_t kProbes = 24;

FrameExtractOpts options()
{
    FrameExtractOpts opts;
    opts.motion_probes = kProbes;
    return opts;
}

struct Clip {
    double duration = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::int64_t start_us = 0;
    bool single_stream = false;
    SamplingPlan plan;
};

const Clip& clip()
{
    static const Clip info = [] {
        auto probe = run_ffmpeg_collect(kFfmpeg, metadata_probe_args(kClip)).value();
        Clip c;
        c.duration = parse_duration(probe.err).value();
        std::tie(c.width, c.height) = parse_dimensions(probe.out).value();
        c.start_us = parse_start_time(probe.err);
        c.single_stream = count_input_streams(probe.err) == 1;
        c.plan = plan_sampling(c.duration, options().samples_per_second, options().max_frames);
        return c;
    }();
    return info;
}

// The validation's decoder of the sampled frames, given its script at once.
FfmpegChild start_decoder()
{
    const auto& c = clip();
    auto child = FfmpegChild::start(kFfmpeg, decoder_args(kClip), process::Stdio::Pipe).value();
    (void)process::write_to_pipe(child.input().get(), decoder_script(decoder_filter(c.plan.rate, options().input_size), c.plan.frames));
    child.input().close();
    return child;
}

// Every sampled frame, decoded as the validation's decoder does it.
std::vector<std::uint8_t> decode_all(std::uint64_t* frames)
{
    const auto& c = clip();
    const std::uint32_t side = options().input_size;
    auto child = start_decoder();
    const std::size_t frame_bytes = std::size_t(side) * side * 3;
    std::vector<std::uint8_t> bytes(frame_bytes * c.plan.frames);
    std::uint64_t read = 0;
    while (read < c.plan.frames) {
        auto got = process::read_exact(child.output().get(), reinterpret_cast<char*>(bytes.data() + read * frame_bytes), frame_bytes).value();
        if (got < frame_bytes)
            break;
        ++read;
    }
    (void)wait_ffmpeg_child(std::move(child), read);
    bytes.resize(read * frame_bytes);
    *frames = read;
    return bytes;
}

DetectorCell& cell()
{
    static DetectorCell shared;
    return shared;
}

void BM_Validation(benchmark::State& state)
{
    (void)cell().acquire(kModel);  // the session is made once per process, outside the measure
    for (auto _ : state) {
        auto result = run_frame_validation(
            kFfmpeg, kModel, kClip, options(), [](std::uint64_t, std::uint64_t) {}, cell());
        if (!result)
            state.SkipWithError(result.error().c_str());
        benchmark::DoNotOptimize(result);
    }
}

// The same validation without motion probes: what the probes add to it.
void BM_ValidationWithoutProbes(benchmark::State& state)
{
    (void)cell().acquire(kModel);
    FrameExtractOpts opts = options();
    opts.motion_probes = 0;
    for (auto _ : state) {
        auto result = run_frame_validation(
            kFfmpeg, kModel, kClip, opts, [](std::uint64_t, std::uint64_t) {}, cell());
        if (!result)
            state.SkipWithError(result.error().c_str());
        benchmark::DoNotOptimize(result);
    }
}

void BM_BareDecode(benchmark::State& state)
{
    for (auto _ : state) {
        std::uint64_t frames = 0;
        auto bytes = decode_all(&frames);
        benchmark::DoNotOptimize(bytes);
    }
}

// Every frame of the clip decoded and thrown away: the floor of any validation that looks at the
// whole clip.
void BM_FullDecode(benchmark::State& state)
{
    for (auto _ : state) {
        auto run = run_ffmpeg_collect(kFfmpeg, { "-hide_banner", "-nostdin", "-loglevel", "error", "-i", kClip, "-f", "null", "-" });
        if (!run || !process::exited_successfully(run->status))
            state.SkipWithError("ffmpeg could not decode the clip");
        benchmark::DoNotOptimize(run);
    }
}

// The sampled frames' decoder read by a loop that runs the detector on each frame as it comes,
// as the validation's loop does, without the metadata probe, the appearance grid and the probes:
// what the decoder and the detector cost when they take turns.
void BM_DecodeThenDetect(benchmark::State& state)
{
    const auto& c = clip();
    const std::uint32_t side = options().input_size;
    const std::size_t frame_bytes = std::size_t(side) * side * 3;
    auto session = cell().acquire(kModel).value();
    std::vector<std::uint8_t> frame(frame_bytes);
    for (auto _ : state) {
        auto child = start_decoder();
        std::uint64_t read = 0;
        while (read < c.plan.frames) {
            auto got = process::read_exact(child.output().get(), reinterpret_cast<char*>(frame.data()), frame_bytes).value();
            if (got < frame_bytes)
                break;
            ++read;
            auto objects = (*session)->detect(frame, side, options().score_threshold);
            benchmark::DoNotOptimize(objects);
        }
        (void)wait_ffmpeg_child(std::move(child), read);
    }
}

void BM_BareInference(benchmark::State& state)
{
    std::uint64_t frames = 0;
    auto bytes = decode_all(&frames);
    const std::uint32_t side = options().input_size;
    const std::size_t frame_bytes = std::size_t(side) * side * 3;
    auto session = cell().acquire(kModel).value();
    for (auto _ : state) {
        for (std::uint64_t i = 0; i < frames; ++i) {
            auto objects = (*session)->detect({ bytes.data() + i * frame_bytes, frame_bytes }, side, options().score_threshold);
            benchmark::DoNotOptimize(objects);
        }
    }
}

// The same probes as one ffmpeg run each, two at a time: how the validation took them before the
// bursts came out of the decoder's own decode.
void BM_SingleProbeCalls(benchmark::State& state)
{
    const auto& c = clip();
    auto jobs = select_motion_probe_jobs(c.plan.frames, c.plan.step, kProbes);
    for (auto _ : state) {
        std::atomic<std::size_t> next { 0 };
        MotionProbeMap probes;
        std::mutex mutex;
        auto worker = [&] {
            for (std::size_t at; (at = next.fetch_add(1)) < jobs.size();)
                if (auto probe = run_motion_probe(jobs[at], kClip, kFfmpeg, c.width, c.height)) {
                    std::lock_guard lock(mutex);
                    probes[jobs[at].frame_index] = std::move(*probe);
                }
        };
        {
            std::jthread first(worker);
            std::jthread second(worker);
        }
        benchmark::DoNotOptimize(probes);
    }
}

BENCHMARK(BM_Validation)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ValidationWithoutProbes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_FullDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_DecodeThenDetect)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_BareInference)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_SingleProbeCalls)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

class Collect : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions, the median stands for each benchmark.
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                ms[run.run_name.str()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto at = [&](const char* name) {
        for (const auto& [key, value] : reporter.ms)
            if (key.rfind(name, 0) == 0)
                return value;
        return -1.0;
    };
    double validation = at("BM_Validation"), full = at("BM_FullDecode"), inference = at("BM_BareInference"), without = at("BM_ValidationWithoutProbes");
    if (validation < 0 || full < 0 || inference < 0 || without < 0)
        return 0;
    const double probes = validation - without;
    double floor = std::max(full, inference);
    std::printf("\n%llu frames of %s at %u px, %u probes\n", static_cast<unsigned long long>(clip().plan.frames), kClip.c_str(), options().input_size, kProbes);
    std::printf("validation %.1f ms (the probes add %.1f ms) = %.2f x the floor, max(full decode %.1f, inference %.1f) = %.1f ms; goal 1.5 x: %s\n", validation,
        probes, validation / floor, full, inference, floor, validation <= 1.5 * floor ? "met" : "NOT met");
    benchmark::Shutdown();
    return 0;
}
