#include "frame_validation.hpp"

#include <fcntl.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "core/child_process.hpp"
#include "core/utf8.hpp"
#include "error.hpp"
#include "ffmpeg_input.hpp"
#include "ffmpeg_runner.hpp"
#include "json_form.hpp"
#include "text.hpp"

namespace pelmora::video {
namespace {

std::string_view trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\r\f\v";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::optional<double> parse_number(std::string_view text)
{
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> parse_u32(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Floor as an unsigned 64-bit integer, saturating: negative and not-a-number give 0.
std::uint64_t floor_u64(double value)
{
    if (!(value > 0))
        return 0;
    if (value >= 18446744073709551616.0)
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(value);
}

// The first line that begins, after blanks, with "Duration: ", without those blanks.
std::optional<std::string_view> first_duration_line(std::string_view probe_stderr)
{
    for (auto line : split_lines(probe_stderr)) {
        auto start = line.find_first_not_of(" \t\n\r\f\v");
        if (start == std::string_view::npos)
            continue;
        line.remove_prefix(start);
        if (line.starts_with("Duration: "))
            return line;
    }
    return std::nullopt;
}

// "[-]S.ffffff" in whole microseconds, exactly: the form ffmpeg writes a start time in.
std::optional<std::int64_t> parse_microseconds(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    auto dot = text.find('.');
    auto fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    auto whole = text.substr(0, dot);
    std::int64_t seconds = 0;
    std::int64_t micros = 0;
    auto [whole_end, whole_ec] = std::from_chars(whole.data(), whole.data() + whole.size(), seconds);
    if (whole.empty() || whole_ec != std::errc() || whole_end != whole.data() + whole.size() || fraction.size() > 6 || seconds > 1'000'000'000)
        return std::nullopt;
    for (std::size_t i = 0; i < 6; ++i) {
        if (i < fraction.size() && (fraction[i] < '0' || fraction[i] > '9'))
            return std::nullopt;
        micros = micros * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    }
    const std::int64_t value = seconds * 1'000'000 + micros;
    return negative ? -value : value;
}

std::uint64_t round_ms(double value) { return static_cast<std::uint64_t>(std::round(value)); }

// Closes the progress on every way out of the job.
struct CloseOnExit {
    ValidationProgress& progress;
    ~CloseOnExit() { progress.close(); }
};

OrderedJson to_json(const Detection& d)
{
    OrderedJson json = OrderedJson::object();
    json["cx"] = json_float(d.cx);
    json["cy"] = json_float(d.cy);
    json["w"] = json_float(d.w);
    json["h"] = json_float(d.h);
    json["score"] = json_float(d.score);
    return json;
}

OrderedJson to_json(const std::vector<Detection>& detections)
{
    OrderedJson list = OrderedJson::array();
    for (const auto& d : detections)
        list.push_back(to_json(d));
    return list;
}

}  // namespace

OrderedJson to_json(const FrameValidationResult& result)
{
    OrderedJson frames = OrderedJson::array();
    for (const auto& frame : result.frames) {
        OrderedJson json = OrderedJson::object();
        json["frameIndex"] = frame.frame_index;
        json["timeMs"] = frame.time_ms;
        json["inferenceMs"] = frame.inference_ms;
        json["horses"] = to_json(frame.objects.horses);
        json["persons"] = to_json(frame.objects.persons);
        json["appearance"] = frame.appearance ? to_json(*frame.appearance) : OrderedJson(nullptr);
        json["motion"] = frame.motion ? to_json(*frame.motion) : OrderedJson(nullptr);
        frames.push_back(std::move(json));
    }
    OrderedJson json = OrderedJson::object();
    json["durationMs"] = result.duration_ms;
    json["videoWidth"] = result.video_width;
    json["videoHeight"] = result.video_height;
    json["frames"] = std::move(frames);
    return json;
}

Result<double> parse_duration(std::string_view probe_stderr)
{
    const auto no_duration = fail(std::string(errors::kNoDuration));
    // Only the first duration line decides, parsed or not.
    auto line = first_duration_line(probe_stderr);
    if (!line)
        return no_duration;
    auto rest = line->substr(std::string_view("Duration: ").size());
    auto value = trim(rest.substr(0, rest.find(',')));
    double parts[3];
    bool more = true;
    for (double& part : parts) {
        auto colon = value.find(':');
        auto number = more ? parse_number(value.substr(0, colon)) : std::nullopt;
        if (!number)
            return no_duration;
        part = *number;
        more = colon != std::string_view::npos;
        if (more)
            value.remove_prefix(colon + 1);
    }
    double seconds = parts[0] * 3600.0 + parts[1] * 60.0 + parts[2];
    if (!std::isfinite(seconds) || seconds <= 0)
        return no_duration;
    return seconds;
}

std::int64_t parse_start_time(std::string_view probe_stderr)
{
    constexpr std::string_view key = ", start: ";
    auto line = first_duration_line(probe_stderr);
    auto at = line ? line->find(key) : std::string_view::npos;
    if (at == std::string_view::npos)
        return 0;
    auto rest = line->substr(at + key.size());
    return parse_microseconds(trim(rest.substr(0, rest.find(',')))).value_or(0);
}

std::size_t count_input_streams(std::string_view probe_stderr)
{
    // The input's streams are listed between "Input #0" and what follows it: the output's listing
    // or the stream mapping, which name streams too.
    std::size_t streams = 0;
    bool in_input = false;
    for (auto line : split_lines(probe_stderr)) {
        auto text = trim(line);
        if (text.starts_with("Input #"))
            in_input = text.starts_with("Input #0");
        else if (text.starts_with("Output #") || text.starts_with("Stream mapping:"))
            in_input = false;
        else if (in_input && text.starts_with("Stream #0:"))
            ++streams;
    }
    return streams;
}

Result<std::pair<std::uint32_t, std::uint32_t>> parse_dimensions(std::string_view framecrc)
{
    const auto no_dimensions = fail(std::string(errors::kNoDimensions));
    constexpr std::string_view key = "#dimensions 0:";
    for (auto line : split_lines(framecrc)) {
        if (!line.starts_with(key))
            continue;
        auto value = trim(line.substr(key.size()));
        auto x = value.find('x');
        if (x == std::string_view::npos)
            return no_dimensions;
        auto width = parse_u32(value.substr(0, x));
        auto height = parse_u32(value.substr(x + 1));
        if (!width || !height || *width == 0 || *height == 0)
            return no_dimensions;
        return std::pair { *width, *height };
    }
    return no_dimensions;
}

SamplingPlan plan_sampling(double duration_seconds, float samples_per_second, std::uint32_t max_frames)
{
    std::uint64_t wanted = floor_u64(static_cast<double>(samples_per_second) * duration_seconds);
    SamplingPlan plan;
    plan.frames = std::max<std::uint64_t>(2, std::min<std::uint64_t>(max_frames, wanted));
    plan.step = duration_seconds / static_cast<double>(plan.frames);
    plan.rate = 1.0 / plan.step;
    return plan;
}

std::vector<std::string> metadata_probe_args(const std::string& video)
{
    return ffmpeg_arguments(
        { "-hide_banner", "-nostdin", "-loglevel", "info" }, video_input(video), { "-map", "0:V:0", "-frames:v", "1", "-c:v", "copy", "-f", "framecrc", "-" });
}

std::string decoder_filter(double rate, std::uint32_t side) { return fmt::format("fps={:.6f},scale={}:{}:flags=bilinear,format=rgb24", rate, side, side); }

std::vector<std::string> decoder_args(const std::string& video, const MotionBursts* bursts)
{
    // "-nostdin" keeps ffmpeg's keyboard commands off standard input, which carries the script.
    auto args = ffmpeg_arguments({ "-hide_banner", "-nostdin", "-nostats", "-loglevel", "error" }, video_input(video),
        { "-an", "-sn", "-dn", "-filter_script:v", "pipe:0", "-f", "rawvideo", "-" });
    if (bursts) {
        auto more = bursts->output_args();
        args.insert(args.end(), more.begin(), more.end());
    }
    return args;
}

std::string decoder_script(const std::string& filter, std::uint64_t frames) { return fmt::format("{},trim=end_frame={}", filter, frames); }

Result<FrameValidationResult> run_frame_validation(const std::string& ffmpeg, const std::filesystem::path& model, const std::string& video,
    const FrameExtractOpts& opts, const ProgressSink& progress, DetectorCell& cell)
{
    const std::uint32_t side = opts.input_size;
    if (side < kMinInputSize || side > kMaxInputSize)
        return fail(fmt::format(fmt::runtime(errors::kInputSizeOutOfRange), kMinInputSize, kMaxInputSize, side));
    if (opts.motion_probes > kMaxMotionProbes)
        return fail(fmt::format(fmt::runtime(errors::kMotionProbesOutOfRange), kMaxMotionProbes, opts.motion_probes));

    // The motion probes' bursts come out of the decoder's own decode, as a second output beside the
    // sampled frames: one decode of the video serves both.
    auto bursts = opts.motion_probes > 0 ? MotionBursts::create() : nullptr;
    // Each ffmpeg start costs as much as the probe's own work, so the decoder starts first and
    // spends the probe's time loading and opening the video. Its launch failure is reported only
    // after the probe's, which would have failed the same way.
    std::optional<tl::expected<FfmpegChild, std::error_code>> decoder;
    decoder.emplace(FfmpegChild::start(ffmpeg, decoder_args(video, bursts.get()), process::Stdio::Pipe));
    auto probe = run_ffmpeg_collect(ffmpeg, metadata_probe_args(video));
    if (!probe)
        return fail(fmt::format(fmt::runtime(errors::kProbeLaunchFailed), probe.error().message()));
    if (!process::exited_successfully(probe->status))
        return fail(fmt::format(fmt::runtime(errors::kProbeFailed), process::describe_status(probe->status)));
    const std::string probe_text = utf8_lossy(probe->err);
    auto duration = TRY(parse_duration(probe_text));
    auto dimensions = TRY(parse_dimensions(utf8_lossy(probe->out)));
    const auto [video_width, video_height] = dimensions;

    const auto plan = plan_sampling(duration, opts.samples_per_second, opts.max_frames);
    auto jobs = select_motion_probe_jobs(plan.frames, plan.step, opts.motion_probes);
    const std::uint64_t probe_count = jobs.size();
    const ProbeSource source { video_width, video_height, parse_start_time(probe_text), count_input_streams(probe_text) == 1 };
    // A decoder whose bursts' filter could not be written would fail as a whole: it is started
    // again without them, and the frames go without motion, as when a probe fails.
    if (bursts && !bursts->write_filter(std::move(jobs), source)) {
        decoder.reset();
        bursts.reset();
        decoder.emplace(FfmpegChild::start(ffmpeg, decoder_args(video, nullptr), process::Stdio::Pipe));
    }
    if (!*decoder)
        return fail(fmt::format(fmt::runtime(errors::kDecoderLaunchFailed), decoder->error().message()));
    FfmpegChild& child = **decoder;
    if (!child.output())
        return fail(std::string(errors::kDecoderNoOutput));
    // A sampled frame (442 KiB at 384 pixels) is several times the pipe's usual 64 KiB: the decoder,
    // which also cuts the bursts, would wait on each frame while the detector runs. With room for
    // two frames it decodes on; where the system refuses the size, it waits as before.
    (void)::fcntl(child.output().get(), F_SETPIPE_SZ, 1 << 20);
    // A decoder that has already failed cannot take its script; its exit status tells why once no
    // frame arrives.
    (void)process::write_to_pipe(child.input().get(), decoder_script(decoder_filter(plan.rate, side), plan.frames));
    child.input().close();

    ValidationProgress counter(progress, plan.frames, probe_count);
    const CloseOnExit close_counter { counter };
    auto count_bursts = [&] {
        if (auto arrived = bursts ? bursts->read_arrived() : 0)
            counter.probes_finished(arrived);
    };

    auto session = TRY(cell.acquire(model));
    Detector& detector = **session;

    FrameValidationResult result;
    result.duration_ms = round_ms(duration * 1000.0);
    result.video_width = video_width;
    result.video_height = video_height;
    const std::size_t frame_bytes = std::size_t(side) * side * 3;
    std::vector<std::uint8_t> frame(frame_bytes);
    std::uint64_t frames_read = 0;
    for (std::uint64_t i = 0; i < plan.frames; ++i) {
        auto read = process::read_exact(child.output().get(), reinterpret_cast<char*>(frame.data()), frame_bytes);
        if (!read)
            return fail(fmt::format(fmt::runtime(errors::kFrameReadFailed), read.error().message()));
        // A stream that ends inside a frame ends the loop; the partial frame is dropped.
        if (*read < frame_bytes)
            break;
        ++frames_read;
        const auto started = std::chrono::steady_clock::now();
        auto objects = TRY(detector.detect(frame, side, opts.score_threshold));
        auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();

        FrameDetections detections;
        detections.frame_index = i;
        detections.time_ms = round_ms(plan.step * static_cast<double>(i) * 1000.0);
        detections.inference_ms = elapsed > 0 ? static_cast<std::uint64_t>(elapsed) : 0;
        if (objects.horses.size() == 1)
            detections.appearance = sample_appearance_grid(objects.horses.front(), objects.persons, frame, side);
        detections.objects = std::move(objects);
        result.frames.push_back(std::move(detections));
        counter.frame_analysed();
        count_bursts();
    }

    TRY(wait_ffmpeg_child(std::move(child), frames_read));
    counter.frames_ended(frames_read);
    // The decoder has ended: whatever burst has not arrived by now never will.
    count_bursts();
    if (const std::uint64_t left = bursts ? bursts->jobs_left() : probe_count)
        counter.probes_finished(left);

    auto probes = bursts ? bursts->take() : MotionProbeMap();
    for (auto& frame_result : result.frames) {
        auto found = probes.find(frame_result.frame_index);
        if (found != probes.end())
            frame_result.motion = std::move(found->second);
    }
    return result;
}

}  // namespace pelmora::video
