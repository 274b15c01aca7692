#include "motion_probes.hpp"

#include <atomic>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>

#include "core/base64.hpp"
#include "core/child_process.hpp"
#include "core/panic.hpp"
#include "ffmpeg_runner.hpp"
#include "json_form.hpp"

namespace pelmora::video {
namespace {

constexpr double kProbeSide = 96.0;
constexpr std::uint32_t kMinProbeSide = 8;

void motion_probe_worker(const std::vector<MotionProbeJob>& jobs, std::atomic<std::size_t>& next, std::mutex& mutex, MotionProbeMap& results,
    const std::string& video, const std::string& ffmpeg, std::uint32_t vw, std::uint32_t vh)
{
    for (;;) {
        std::size_t index = next.fetch_add(1);
        if (index >= jobs.size())
            return;
        auto probe = run_motion_probe(jobs[index], video, ffmpeg, vw, vh);
        if (!probe)
            continue;
        std::lock_guard lock(mutex);
        results[jobs[index].frame_index] = std::move(*probe);
    }
}

}  // namespace

std::vector<MotionProbeJob> select_motion_probe_jobs(std::uint64_t frames, double step_seconds, std::uint32_t probes)
{
    std::vector<MotionProbeJob> jobs;
    if (probes == 0)
        return jobs;
    std::uint64_t stride = std::max<std::uint64_t>(frames / probes, 1);
    std::uint64_t count = (frames + stride - 1) / stride;
    for (std::uint64_t j = 0; j < count; ++j) {
        std::uint64_t index = j * stride;
        jobs.push_back({ index, std::round(step_seconds * static_cast<double>(index) * 1000.0) });
    }
    return jobs;
}

std::pair<std::uint32_t, std::uint32_t> probe_frame_size(std::uint32_t video_width, std::uint32_t video_height)
{
    double longer = std::max({ double(video_width), double(video_height), 1.0 });
    auto side = [&](std::uint32_t length) {
        auto scaled = static_cast<std::uint32_t>(std::round(double(length) * kProbeSide / longer));
        return std::max(scaled, kMinProbeSide);
    };
    return { side(video_width), side(video_height) };
}

std::vector<std::string> motion_probe_args(const MotionProbeJob& job, const std::string& video, std::uint32_t width, std::uint32_t height)
{
    return { "-v", "quiet", "-nostdin", "-ss", fmt::format("{:.3f}", job.time_ms / 1000.0), "-i", video, "-an", "-sn", "-dn", "-vf",
        fmt::format("fps=30,scale={}:{}:flags=area,format=gray", width, height), "-frames:v", "3", "-f", "rawvideo", "-" };
}

std::optional<MotionProbeSet> run_motion_probe(
    const MotionProbeJob& job, const std::string& video, const std::string& ffmpeg, std::uint32_t video_width, std::uint32_t video_height)
{
    auto [width, height] = probe_frame_size(video_width, video_height);
    auto output = run_ffmpeg_collect(ffmpeg, motion_probe_args(job, video, width, height));
    // The exit status is not examined: three whole frames are what counts.
    const std::size_t wanted = std::size_t(3) * width * height;
    if (!output || output->out.size() < wanted)
        return std::nullopt;
    output->out.resize(wanted);
    MotionProbeSet probe;
    probe.width = width;
    probe.height = height;
    for (int i = 0; i < 3; ++i)
        probe.times_ms[i] = job.time_ms + (i * 1000.0) / 30.0;
    probe.frames = to_base64(output->out);
    return probe;
}

MotionProbeMap run_motion_probe_workers(
    std::vector<MotionProbeJob> jobs, std::string video, std::string ffmpeg, std::uint32_t video_width, std::uint32_t video_height)
{
    MotionProbeMap results;
    std::mutex mutex;
    std::atomic<std::size_t> next { 0 };
    std::atomic<bool> abnormal { false };
    auto worker = [&] {
        if (!catch_panic([&] { motion_probe_worker(jobs, next, mutex, results, video, ffmpeg, video_width, video_height); }))
            abnormal = true;
    };
    {
        std::jthread first(worker);
        std::jthread second(worker);
    }
    if (abnormal)
        throw std::runtime_error("a motion probe worker ended abnormally");
    return results;
}

MotionProbeThread::MotionProbeThread(
    std::vector<MotionProbeJob> jobs, std::string video, std::string ffmpeg, std::uint32_t video_width, std::uint32_t video_height)
{
    std::packaged_task<MotionProbeMap()> task(
        [jobs = std::move(jobs), video = std::move(video), ffmpeg = std::move(ffmpeg), video_width, video_height]() mutable {
            return run_motion_probe_workers(std::move(jobs), std::move(video), std::move(ffmpeg), video_width, video_height);
        });
    m_result = task.get_future();
    m_thread = std::thread(std::move(task));
}

MotionProbeThread::~MotionProbeThread()
{
    if (m_thread.joinable())
        m_thread.detach();
}

MotionProbeMap MotionProbeThread::join()
{
    if (!m_thread.joinable())
        return {};
    m_thread.join();
    try {
        return m_result.get();
    } catch (...) {
        return {};
    }
}

OrderedJson to_json(const MotionProbeSet& probe)
{
    OrderedJson json = OrderedJson::object();
    json["width"] = probe.width;
    json["height"] = probe.height;
    json["timesMs"] = OrderedJson::array({ json_double(probe.times_ms[0]), json_double(probe.times_ms[1]), json_double(probe.times_ms[2]) });
    json["frames"] = probe.frames;
    return json;
}

}  // namespace pelmora::video
