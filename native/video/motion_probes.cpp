#include "motion_probes.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include <fmt/format.h>

#include "core/base64.hpp"
#include "core/child_process.hpp"
#include "ffmpeg_input.hpp"
#include "ffmpeg_runner.hpp"
#include "json_form.hpp"

namespace pelmora::video {
namespace {

constexpr double kProbeSide = 96.0;
constexpr std::uint32_t kMinProbeSide = 8;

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

// Each branch repeats, on the decode of the whole video, what the single-probe call does to its
// own. Both count timestamps from the container's start, each rounded to the stream's ticks once:
// the decode shifts them by that start, the call by the start plus its seek, so a branch moves
// them by the difference. The call then drops the frames before its seek, resamples to 30 per
// second and takes three; its constant-rate output fills the slots before the first frame with
// that frame, unless the file holds one stream only. The bursts are joined in job order and
// numbered anew, so that their timestamps rise whatever each branch started from.
std::string motion_burst_filter(const std::vector<MotionProbeJob>& jobs, const ProbeSource& source)
{
    auto [width, height] = probe_frame_size(source.width, source.height);
    const std::string_view pad = source.single_stream ? "" : ":start_time=0";
    std::string graph = fmt::format("split={}", jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i)
        graph += fmt::format("[s{}]", i);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const std::int64_t seek_us = std::llround(jobs[i].time_ms) * 1000 + source.start_us;
        graph += fmt::format(
            ";[s{}]setpts=PTS+round({}/1000000/TB)-round({}/1000000/TB),trim=start_pts=0,fps=30{},trim=end_frame=3,scale={}:{}:flags=area,format=gray[b{}]", i,
            source.start_us, seek_us, pad, width, height, i);
    }
    graph += ";";
    for (std::size_t i = 0; i < jobs.size(); ++i)
        graph += fmt::format("[b{}]", i);
    return graph + fmt::format("concat=n={}:v=1:a=0,setpts=N", jobs.size());
}

std::unique_ptr<MotionBursts> MotionBursts::create()
{
    // Canonical, as every path that ffmpeg is given: a relative or linked temporary folder from
    // the environment becomes the folder it names.
    std::error_code error;
    auto base = std::filesystem::canonical(std::filesystem::temp_directory_path(error), error);
    if (error)
        return nullptr;
    std::string pattern = (base / "pelmora-motion-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return nullptr;
    std::unique_ptr<MotionBursts> bursts(new MotionBursts());
    bursts->m_folder = pattern;
    // Opened before the decoder starts, which writes the same file from its start (it may replace
    // the contents, never the file), so that what it writes can be read while it runs.
    bursts->m_output = UniqueFd(::open((bursts->m_folder / "bursts").c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!bursts->m_output)
        return nullptr;
    return bursts;
}

MotionBursts::~MotionBursts()
{
    if (m_folder.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::vector<std::string> MotionBursts::output_args() const
{
    // "-y" lets the decoder write the file that is already open here. The filters get no threads
    // of their own: a few small frames do not pay for waking them, and with dozens of branches the
    // waking cost more than the decode. The numbered bursts leave the output's frame-rate handling
    // nothing to repeat or drop.
    return { "-y", "-filter_threads", "1", "-an", "-sn", "-dn", "-filter_script:v", "file:" + (m_folder / "filter").string(), "-fps_mode", "passthrough", "-f",
        "rawvideo", "file:" + (m_folder / "bursts").string() };
}

bool MotionBursts::write_filter(std::vector<MotionProbeJob> jobs, const ProbeSource& source)
{
    std::tie(m_width, m_height) = probe_frame_size(source.width, source.height);
    m_jobs = std::move(jobs);
    const std::string filter = motion_burst_filter(m_jobs, source);
    std::ofstream file(m_folder / "filter", std::ios::binary | std::ios::trunc);
    file.write(filter.data(), static_cast<std::streamsize>(filter.size()));
    file.close();
    return !file.fail();
}

std::uint64_t MotionBursts::read_arrived()
{
    const std::size_t burst_bytes = std::size_t(3) * m_width * m_height;
    std::uint64_t arrived = 0;
    char buffer[65536];
    while (m_delivered < m_jobs.size()) {
        const ssize_t read = ::read(m_output.get(), buffer, sizeof buffer);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        m_pending.append(buffer, static_cast<std::size_t>(read));
        std::size_t at = 0;
        for (; m_pending.size() - at >= burst_bytes && m_delivered < m_jobs.size(); at += burst_bytes) {
            const auto& job = m_jobs[m_delivered++];
            m_results[job.frame_index] = probe_record(job, m_width, m_height, std::string_view(m_pending).substr(at, burst_bytes));
            ++arrived;
        }
        m_pending.erase(0, at);
    }
    return arrived;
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
