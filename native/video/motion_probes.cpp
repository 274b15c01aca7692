#include "motion_probes.hpp"

#include <atomic>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "core/base64.hpp"
#include "core/child_process.hpp"
#include "core/panic.hpp"
#include "ffmpeg_input.hpp"
#include "ffmpeg_runner.hpp"
#include "json_form.hpp"

namespace pelmora::video {
namespace {

constexpr double kProbeSide = 96.0;
constexpr std::uint32_t kMinProbeSide = 8;

using JobGroups = std::vector<std::vector<MotionProbeJob>>;

MotionProbeSet probe_record(const MotionProbeJob& job, std::uint32_t width, std::uint32_t height, std::string_view frames)
{
    MotionProbeSet probe;
    probe.width = width;
    probe.height = height;
    for (int i = 0; i < 3; ++i)
        probe.times_ms[i] = job.time_ms + (i * 1000.0) / 30.0;
    probe.frames = to_base64(frames);
    return probe;
}

std::string seek_text(const MotionProbeJob& job) { return fmt::format("{:.3f}", job.time_ms / 1000.0); }

// Each branch repeats, on the one decode, what the single-probe call does to its own. That call
// seeks to t past the container's start and counts its timestamps from there, rounded to the
// stream's ticks; it drops the frames before that, resamples to 30 per second and takes three.
// Its constant-rate output then fills the slots before the first frame with that frame, unless the
// file holds one stream only. The bursts are joined in job order and numbered anew, so that their
// timestamps rise whatever each branch started from.
std::string burst_filter(const std::vector<MotionProbeJob>& group, const ProbeSource& source, std::uint32_t width, std::uint32_t height)
{
    const std::string_view pad = source.single_stream ? "" : ":start_time=0";
    std::string graph = fmt::format("split={}", group.size());
    for (std::size_t i = 0; i < group.size(); ++i)
        graph += fmt::format("[s{}]", i);
    for (std::size_t i = 0; i < group.size(); ++i) {
        const std::int64_t from_us = std::llround(group[i].time_ms) * 1000 + source.start_us;
        graph += fmt::format(";[s{}]setpts=PTS-round({}/1000000/TB),trim=start_pts=0,fps=30{},trim=end_frame=3,scale={}:{}:flags=area,format=gray[b{}]", i,
            from_us, pad, width, height, i);
    }
    graph += ";";
    for (std::size_t i = 0; i < group.size(); ++i)
        graph += fmt::format("[b{}]", i);
    return graph + fmt::format("concat=n={}:v=1:a=0,setpts=N", group.size());
}

// One ffmpeg run. A burst cut short means that the video ended, so no later burst of the group can
// come either; every job is counted as finished by the end.
void run_burst_group(
    const std::vector<MotionProbeJob>& group, const ProbeSource& source, std::mutex& mutex, MotionProbeMap& results, const ProbeCounter& finished)
{
    auto [width, height] = probe_frame_size(source.width, source.height);
    std::size_t delivered = 0;
    if (auto child = start_ffmpeg_quiet(source.ffmpeg, motion_burst_args(group, source))) {
        auto output = child->take_stdout();
        std::string burst(std::size_t(3) * width * height, '\0');
        bool read_failed = false;
        while (delivered < group.size()) {
            auto read = process::read_exact(output.get(), burst.data(), burst.size());
            read_failed = !read;
            if (read_failed || *read < burst.size())
                break;
            auto probe = probe_record(group[delivered], width, height, burst);
            {
                std::lock_guard lock(mutex);
                results[group[delivered].frame_index] = std::move(probe);
            }
            ++delivered;
            if (finished)
                finished(1);
        }
        // Closed first, so that a run with more to write ends instead of waiting for a reader. The
        // exit status is not examined: whole bursts are what counts. A run whose output could not
        // be read is killed by the release instead.
        output.close();
        if (!read_failed)
            (void)child->wait();
    }
    if (finished && delivered < group.size())
        finished(group.size() - delivered);
}

void motion_probe_worker(const JobGroups& groups, std::atomic<std::size_t>& next, std::mutex& mutex, MotionProbeMap& results, const ProbeSource& source,
    const ProbeCounter& finished)
{
    for (;;) {
        std::size_t index = next.fetch_add(1);
        if (index >= groups.size())
            return;
        run_burst_group(groups[index], source, mutex, results, finished);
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
    return ffmpeg_arguments({ "-v", "quiet", "-nostdin", "-ss", seek_text(job) }, video_input(video),
        { "-an", "-sn", "-dn", "-vf", fmt::format("fps=30,scale={}:{}:flags=area,format=gray", width, height), "-frames:v", "3", "-f", "rawvideo", "-" });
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
    return probe_record(job, width, height, std::string_view(output->out).substr(0, wanted));
}

std::vector<std::vector<MotionProbeJob>> group_motion_probe_jobs(const std::vector<MotionProbeJob>& jobs)
{
    JobGroups groups;
    const std::size_t count = std::max((jobs.size() + kMaxBurstsPerRun - 1) / kMaxBurstsPerRun, std::min<std::size_t>(jobs.size(), 2));
    std::size_t begin = 0;
    for (std::size_t g = 0; g < count; ++g) {
        const std::size_t end = jobs.size() * (g + 1) / count;
        groups.emplace_back(jobs.begin() + static_cast<std::ptrdiff_t>(begin), jobs.begin() + static_cast<std::ptrdiff_t>(end));
        begin = end;
    }
    return groups;
}

std::vector<std::string> motion_burst_args(const std::vector<MotionProbeJob>& group, const ProbeSource& source)
{
    auto [width, height] = probe_frame_size(source.width, source.height);
    // Timestamps stay the container's own (-copyts), so that every branch counts from its own job's
    // time; the numbered bursts leave the output's frame-rate handling nothing to repeat or drop.
    // The filters get no threads of their own: a few tiny frames do not pay for waking them, and
    // with dozens of branches the waking cost more than the decode.
    return ffmpeg_arguments({ "-v", "quiet", "-nostdin", "-filter_threads", "1", "-copyts", "-ss", seek_text(group.front()) }, video_input(source.video),
        { "-an", "-sn", "-dn", "-vf", burst_filter(group, source, width, height), "-fps_mode", "passthrough", "-f", "rawvideo", "-" });
}

MotionProbeMap run_motion_probe_workers(std::vector<MotionProbeJob> jobs, ProbeSource source, ProbeCounter finished)
{
    const JobGroups groups = group_motion_probe_jobs(jobs);
    MotionProbeMap results;
    std::mutex mutex;
    std::atomic<std::size_t> next { 0 };
    std::atomic<bool> abnormal { false };
    auto worker = [&] {
        if (!catch_panic([&] { motion_probe_worker(groups, next, mutex, results, source, finished); }))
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

MotionProbeThread::MotionProbeThread(std::vector<MotionProbeJob> jobs, ProbeSource source, ProbeCounter finished)
{
    std::packaged_task<MotionProbeMap()> task([jobs = std::move(jobs), source = std::move(source), finished = std::move(finished)]() mutable {
        return run_motion_probe_workers(std::move(jobs), std::move(source), std::move(finished));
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
