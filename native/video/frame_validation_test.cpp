/*
 * Tests the parsing, sampling and argument building of frame validation on plain strings and
 * numbers, then runs the whole job, first against a shell script that plays ffmpeg and then
 * against the real ffmpeg on fixture clips. The job tests write that script into a temporary
 * directory and rewrite it between runs, while one DetectorCell per test carries the detector
 * session from run to run. Progress messages are recorded and compared with the frames and probes
 * that the run delivered. The last test leaves the detector out and compares the decoder's raw
 * bytes with those of a plainer ffmpeg command.
 */
#include "video/frame_validation.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "core/child_process.hpp"
#include "video/ffmpeg_runner.hpp"
#include "video/test_support.hpp"

using namespace pelmora;
using namespace pelmora::video;
using pelmora::video::testing::fixture;
using pelmora::video::testing::TempDir;
using pelmora::video::testing::write_script;

namespace {

// Keeps the (count, total) pairs in the order the job reported them.
struct Progress {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> messages;
    ProgressSink sink()
    {
        // The sink points back at this object, which must outlive the job. A temporary
        // `Progress().sink()` in the argument list is enough, since it lives until the call has
        // returned.
        return [this](std::uint64_t c, std::uint64_t t) { messages.emplace_back(c, t); };
    }
};

// A stand-in ffmpeg: the probe answers a 10 s, 160x96 video; the decoder writes `frames` black
// frames of side 8 and exits with `decoder_exit`.
std::string fake_ffmpeg(int frames, int decoder_exit, std::string probe = "  Duration: 00:00:10.00, start: 0.000000, bitrate: 1 kb/s")
{
    // The script tells the two calls apart by their joined arguments: "framecrc" occurs only in
    // the probe's, "pipe:0" only in the decoder's. `probe` sits between single quotes, so it must
    // not contain one. The duration goes to standard error and the dimensions to standard output,
    // where the job looks for them. The decoder branch drains its filter script with `cat` before
    // it writes; 17 frames are 17 * 8 * 8 * 3 = 3264 zero bytes.
    return "case \"$*\" in\n"
           "  *framecrc*) printf '%s\\n' '"
        + probe
        + "' >&2; printf '#format: frame checksums\\n#dimensions 0: 160x96\\n'; exit 0 ;;\n"
          "  *pipe:0*) cat >/dev/null; head -c "
        + std::to_string(frames * 8 * 8 * 3) + " /dev/zero; echo 'decoder gave up' >&2; exit " + std::to_string(decoder_exit)
        + " ;;\n"
          "esac\nexit 0";
}

FrameExtractOpts small(std::uint32_t motion_probes = 0)
{
    FrameExtractOpts opts;
    // Must equal the side that fake_ffmpeg counts its bytes in. With another side the same bytes
    // would make a different number of frames.
    opts.input_size = 8;
    opts.motion_probes = motion_probes;
    return opts;
}

}  // namespace

TEST(FrameSampling, frames_spread_evenly_over_the_whole_video)
{
    struct Case {
        double duration;
        float samples_per_second;
        std::uint32_t max_frames;
        std::uint64_t frames;
        std::string rate;
    };
    // 10 s at 3 a second wants 30 frames, 1/3 s apart. 100 s wants 300, is capped at 120 and so
    // gets a rate of 120 / 100 = 1.2. 0.4 s wants 1.2, floored to 1 and raised to the minimum of
    // 2. A cap of 0 also ends at 2, because the minimum is applied after the cap; a negative or
    // not-a-number rate counts as 0 wanted frames.
    for (const auto& c : std::vector<Case> {
             { 10.0, 3.0f, 120, 30, "3.000000" },
             { 100.0, 3.0f, 120, 120, "1.200000" },
             { 0.4, 3.0f, 120, 2, "5.000000" },
             { 10.0, 3.0f, 0, 2, "0.200000" },
             { 10.0, -1.0f, 120, 2, "0.200000" },
             { 10.0, std::nanf(""), 120, 2, "0.200000" },
         }) {
        auto plan = plan_sampling(c.duration, c.samples_per_second, c.max_frames);
        EXPECT_EQ(plan.frames, c.frames) << c.duration;
        EXPECT_EQ(decoder_filter(plan.rate, 384), "fps=" + c.rate + ",scale=384:384:flags=bilinear,format=rgb24");
    }
    auto plan = plan_sampling(10.0, 3.0f, 120);
    std::vector<std::uint64_t> times;
    for (int i = 0; i < 4; ++i)
        times.push_back(static_cast<std::uint64_t>(std::round(plan.step * i * 1000.0)));
    // The job's own formula for `time_ms`: the unrounded step is multiplied first and rounded
    // last, so 666.67 gives 667 and the error does not add up from frame to frame.
    EXPECT_EQ(times, (std::vector<std::uint64_t> { 0, 333, 667, 1000 }));
}

TEST(FrameSampling, ffmpeg_argument_lists_are_exact)
{
    // The probe needs the "info" level because ffmpeg prints its duration line there. Copying one
    // packet avoids decoding, and the framecrc header still states the dimensions.
    EXPECT_EQ(metadata_probe_args("/v/a.mp4"),
        (std::vector<std::string> { "-hide_banner", "-nostdin", "-loglevel", "info", LOCAL_VIDEO_INPUT, "/v/a.mp4", "-map", "0:V:0", "-frames:v", "1", "-c:v",
            "copy", "-f", "framecrc", "-" }));
    EXPECT_EQ(decoder_args("/v/a.mp4"),
        (std::vector<std::string> { "-hide_banner", "-nostdin", "-nostats", "-loglevel", "error", LOCAL_VIDEO_INPUT, "/v/a.mp4", "-an", "-sn", "-dn",
            "-filter_script:v", "pipe:0", "-f", "rawvideo", "-" }));
    // `end_frame` is the first frame dropped, so 30 lets frames 0 to 29 through.
    EXPECT_EQ(decoder_script("fps=3.000000,scale=384:384:flags=bilinear,format=rgb24", 30),
        "fps=3.000000,scale=384:384:flags=bilinear,format=rgb24,trim=end_frame=30");
}

TEST(MetadataProbe, the_first_duration_line_decides)
{
    struct Case {
        std::string text;
        std::optional<double> seconds;
    };
    // 00:01:05.50 is 1 * 60 + 5.5 = 65.5. The "\r" goes with the trimmed blanks. An unreadable
    // first line fails even though a good one follows, "00:04" lacks its third part, a zero length
    // is refused, and "Duration:" without the space after it is no duration line.
    for (const auto& c : std::vector<Case> {
             { "Input #0\n    Duration: 00:01:05.50, start: 0.000000, bitrate: 1200 kb/s\n", 65.5 },
             { "  Duration: 01:00:00.25\r\n", 3600.25 },
             { "  Duration: N/A, bitrate: N/A\n  Duration: 00:00:04.00, start: 0\n", std::nullopt },
             { "  Duration: 00:04\n", std::nullopt },
             { "  Duration: 00:00:00.00, start: 0\n", std::nullopt },
             { "Duration:00:00:04.00\n", std::nullopt },
             { "no duration here\n", std::nullopt },
             { "", std::nullopt },
         }) {
        auto seconds = parse_duration(c.text);
        if (c.seconds) {
            ASSERT_TRUE(seconds) << c.text;
            // Exact comparison works because 65.5 and 3600.25 have exact binary forms.
            EXPECT_EQ(*seconds, *c.seconds);
        } else {
            ASSERT_FALSE(seconds) << c.text;
            EXPECT_EQ(seconds.error(), "ffmpeg: cannot determine video duration");
        }
    }
}

TEST(MetadataProbe, the_first_dimensions_line_decides)
{
    using Size = std::pair<std::uint32_t, std::uint32_t>;
    struct Case {
        std::string text;
        std::optional<Size> size;
    };
    // A leading plus and trailing blanks are accepted, a minus is not, and neither side may be 0.
    // "1920 by 1080" has no "x" and fails at once instead of moving on to the good line below it.
    // In the last case "0x0" stands on a packet line without the "#dimensions 0:" key, so it is
    // not looked at.
    for (const auto& c : std::vector<Case> {
             { "#tb 0: 1/25\n#dimensions 0: 1920x1080\n#sar 0: 1/1\n", Size { 1920, 1080 } },
             { "#dimensions 0: +161x+97  \r\n", Size { 161, 97 } },
             { "#dimensions 0: 0x1080\n", std::nullopt },
             { "#dimensions 0: 1920x0\n", std::nullopt },
             { "#dimensions 0: 1920 by 1080\n#dimensions 0: 10x10\n", std::nullopt },
             { "#dimensions 0: -5x10\n", std::nullopt },
             { "0, 0, 0, 1, 100, 0x0\n", std::nullopt },
         }) {
        auto size = parse_dimensions(c.text);
        if (c.size) {
            ASSERT_TRUE(size) << c.text;
            EXPECT_EQ(*size, *c.size);
        } else {
            ASSERT_FALSE(size) << c.text;
            EXPECT_EQ(size.error(), "ffmpeg: cannot determine video dimensions");
        }
    }
}

TEST(MetadataProbe, the_start_time_and_the_input_streams_are_read_for_the_probes)
{
    struct Case {
        std::string text;
        std::int64_t start_us;
    };
    // The fraction is padded to six digits, so "1.5" becomes 1 * 1000000 + 500000. The minus is
    // taken off before the whole part is read, as "-0" read as an integer would lose it. Seven
    // fraction digits are refused rather than rounded. A start time on the second duration line
    // does not count, and anything missing or unreadable gives 0.
    for (const auto& c : std::vector<Case> {
             { "  Duration: 00:00:04.54, start: 0.476009, bitrate: 305 kb/s\n", 476009 },
             { "  Duration: 00:00:04.54, start: -0.021333, bitrate: 305 kb/s\n", -21333 },
             { "  Duration: 00:00:04.54, start: 1.5\n", 1500000 },
             { "  Duration: 00:00:04.54, start: 0.0000001, bitrate: 1 kb/s\n", 0 },
             { "  Duration: 00:00:04.54, start: N/A, bitrate: 1 kb/s\n", 0 },
             { "  Duration: 00:00:04.54, bitrate: 1 kb/s\n  Duration: 00:00:01.00, start: 2.000000\n", 0 },
             { "", 0 },
         })
        EXPECT_EQ(parse_start_time(c.text), c.start_us) << c.text;

    // The output's listing and the stream mapping name streams too; only the input's count.
    const std::string probe = "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'a.mp4':\n"
                              "  Duration: 00:00:04.54, start: 0.476009, bitrate: 305 kb/s\n"
                              "  Stream #0:0[0x1](und): Video: h264 (High), yuv420p, 320x180\n"
                              "    Metadata:\n"
                              "  Stream #0:1[0x2](und): Audio: aac (LC), 44100 Hz, mono\n"
                              "Output #0, framecrc, to 'pipe:':\n"
                              "  Stream #0:0(und): Video: h264 (High), yuv420p, 320x180\n"
                              "Stream mapping:\n"
                              "  Stream #0:0 -> #0:0 (copy)\n";
    // The video and audio lines under "Input #0" count; "Output #0" then switches counting off for
    // the rest of the text.
    EXPECT_EQ(count_input_streams(probe), 2u);
    // Here the stream mapping follows the input directly, so that heading has to end the count by
    // itself. The job passes on whether this count is exactly 1 as part of the bursts'
    // ProbeSource.
    EXPECT_EQ(count_input_streams("Input #0, h264, from 'a.h264':\n  Stream #0:0: Video: h264\nStream mapping:\n  Stream #0:0 -> #0:0 (copy)\n"), 1u);
    EXPECT_EQ(count_input_streams(""), 0u);
}

TEST(FrameValidationJob, a_decoder_that_stops_early_yields_the_frames_it_delivered)
{
    TempDir dir("pelmora-job");
    auto model = fixture("models/stand-in-detector.onnx");
    DetectorCell cell;

    // The plan asks for 30 frames, 3 a second over 10 s, but the script delivers 17 and exits with
    // 1. Once frames have arrived, the failed exit does not turn the answer into an error.
    write_script(dir / "ffmpeg", fake_ffmpeg(17, 1));
    Progress progress;
    auto result = run_frame_validation((dir / "ffmpeg").string(), model, "/v/a.mp4", small(), progress.sink(), cell);
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(result->duration_ms, 10000u);
    EXPECT_EQ(result->video_width, 160u);
    EXPECT_EQ(result->video_height, 96u);
    ASSERT_EQ(result->frames.size(), 17u);
    EXPECT_EQ(result->frames[16].frame_index, 16u);
    // Times follow the planned step, not the number of frames delivered: 16 * 10000 / 30 = 5333.3.
    EXPECT_EQ(result->frames[16].time_ms, 5333u);
    // One message per frame against the planned 30, and a last one when the stream ends early,
    // which lowers the total to 17 so that the progress still finishes full.
    ASSERT_EQ(progress.messages.size(), 18u);
    EXPECT_EQ(progress.messages[0], (std::pair<std::uint64_t, std::uint64_t> { 1, 30 }));
    EXPECT_EQ(progress.messages[16], (std::pair<std::uint64_t, std::uint64_t> { 17, 30 }));
    EXPECT_EQ(progress.messages[17], (std::pair<std::uint64_t, std::uint64_t> { 17, 17 }));

    // No frame at all: an empty answer with a clean exit, the decoder's failure otherwise.
    write_script(dir / "ffmpeg", fake_ffmpeg(0, 0));
    Progress none;
    result = run_frame_validation((dir / "ffmpeg").string(), model, "/v/a.mp4", small(), none.sink(), cell);
    ASSERT_TRUE(result) << result.error();
    EXPECT_TRUE(result->frames.empty());
    // With nothing read the only message is 0 of 1; the total does not drop to 0.
    EXPECT_EQ(none.messages, (std::vector<std::pair<std::uint64_t, std::uint64_t>> { { 0, 1 } }));

    // The same empty stream with a failing exit is an error, and its text carries what the decoder
    // wrote to standard error.
    write_script(dir / "ffmpeg", fake_ffmpeg(0, 1));
    result = run_frame_validation((dir / "ffmpeg").string(), model, "/v/a.mp4", small(), Progress().sink(), cell);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), "ffmpeg frame extraction failed: decoder gave up");
}

TEST(FrameValidationJob, progress_counts_the_probes_and_reaches_its_total)
{
    TempDir dir("pelmora-job-probes");
    auto model = fixture("models/stand-in-detector.onnx");
    DetectorCell cell;
    // Five probes (every sixth of 30 frames) of 96x58 pixels, 3 * 96 * 58 = 16704 bytes a burst,
    // and a decoder that stops after 17 frames: the decode delivers none of the bursts, or two and
    // half of the third. Either way the bar ends full, at 17 frames and 5 probes.
    const std::string no_bursts = fake_ffmpeg(17, 1);
    // The empty loop leaves the last argument in `last`: the bursts' output path, since
    // decoder_args appends those arguments at the end. `${last#file:}` strips the prefix to get a
    // path the shell can write to. 41760 bytes are 2.5 bursts of 16704, so the probes of frames 0
    // and 6 are complete and the half burst of frame 12 is dropped. The plain script then runs on
    // and sends the frames.
    const std::string two_bursts = "for last; do :; done\ncase \"$*\" in *pipe:0*) head -c 41760 /dev/zero > \"${last#file:}\" ;; esac\n" + no_bursts;
    for (const auto& [script, with_motion] : std::vector<std::pair<std::string, std::vector<std::uint64_t>>> { { no_bursts, {} }, { two_bursts, { 0, 6 } } }) {
        write_script(dir / "ffmpeg", script);
        Progress progress;
        auto result = run_frame_validation((dir / "ffmpeg").string(), model, "/v/a.mp4", small(5), progress.sink(), cell);
        ASSERT_TRUE(result) << result.error();
        ASSERT_EQ(result->frames.size(), 17u);
        std::vector<std::uint64_t> motion;
        for (const auto& frame : result->frames)
            if (frame.motion)
                motion.push_back(frame.frame_index);
        EXPECT_EQ(motion, with_motion);
        ASSERT_FALSE(progress.messages.empty());
        // The total starts with both kinds of work in it: 30 planned frames and 5 probes.
        EXPECT_EQ(progress.messages.front().second, 35u);
        // Probes whose burst never came are counted as finished at the end, so both scripts close
        // at 17 + 5 = 22.
        EXPECT_EQ(progress.messages.back(), (std::pair<std::uint64_t, std::uint64_t> { 22, 22 }));
        // Equal neighbours are allowed, because an early end can repeat a count with a smaller
        // total, like 17 of 30 followed by 17 of 17 in the test above.
        for (std::size_t i = 1; i < progress.messages.size(); ++i)
            EXPECT_LE(progress.messages[i - 1].first, progress.messages[i].first);
    }
}

TEST(FrameValidationJob, probe_and_option_failures_have_their_texts)
{
    TempDir dir("pelmora-job-errors");
    auto model = fixture("models/stand-in-detector.onnx");
    DetectorCell cell;
    struct Case {
        std::string script;
        FrameExtractOpts opts;
        std::string error;
    };
    auto opts_with_side = [](std::uint32_t side) {
        FrameExtractOpts opts;
        opts.input_size = side;
        return opts;
    };
    auto opts_with_probes = [](std::uint32_t probes) {
        FrameExtractOpts opts;
        opts.motion_probes = probes;
        return opts;
    };
    // The side and probe limits are checked before ffmpeg starts. In the first two cases the
    // decoder runs the same failing script as the probe, and the probe's failure is the one
    // reported. 241 is the first probe count past the limit, and 4294967295 the largest value the
    // field can hold.
    for (const auto& c : std::vector<Case> {
             { "exit 1", small(), "ffmpeg metadata probe failed (exit status: 1)" },
             { "kill -9 $$", small(), "ffmpeg metadata probe failed (signal: 9 (SIGKILL))" },
             { fake_ffmpeg(3, 0, "  Duration: N/A, bitrate: N/A"), small(), "ffmpeg: cannot determine video duration" },
             { fake_ffmpeg(3, 0), opts_with_side(0), "inputSize must be between 1 and 2048, got 0" },
             { fake_ffmpeg(3, 0), opts_with_side(4294967295u), "inputSize must be between 1 and 2048, got 4294967295" },
             { fake_ffmpeg(3, 0), opts_with_probes(241), "motionProbes must be between 0 and 240, got 241" },
             { fake_ffmpeg(3, 0), opts_with_probes(4294967295u), "motionProbes must be between 0 and 240, got 4294967295" },
         }) {
        write_script(dir / "ffmpeg", c.script);
        auto result = run_frame_validation((dir / "ffmpeg").string(), model, "/v/a.mp4", c.opts, Progress().sink(), cell);
        ASSERT_FALSE(result) << c.error;
        EXPECT_EQ(result.error(), c.error);
    }
    // Neither the decoder nor the probe can be launched from a missing path; the decoder is tried
    // first, but its error is held back in favour of the probe's.
    auto missing = run_frame_validation((dir / "nowhere").string(), model, "/v/a.mp4", small(), Progress().sink(), cell);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), "ffmpeg metadata probe launch failed: No such file or directory");

    write_script(dir / "ffmpeg", fake_ffmpeg(3, 0));
    // This works only while the cell is empty. The runs above fail before they reach the detector,
    // so the session still has to be made here, from a file that does not exist. A successful run
    // placed earlier with the same cell would break that.
    auto no_model = run_frame_validation((dir / "ffmpeg").string(), dir / "absent.onnx", "/v/a.mp4", small(), Progress().sink(), cell);
    ASSERT_FALSE(no_model);
    EXPECT_TRUE(no_model.error().starts_with("ort load model: ")) << no_model.error();
}

TEST(FrameValidationJob, the_two_pass_clip_shows_the_horse_and_person_on_both_passes)
{
    auto model = fixture("models/stand-in-detector.onnx");
    DetectorCell cell;
    FrameExtractOpts opts;
    opts.motion_probes = 4;
    Progress progress;
    auto result = run_frame_validation("ffmpeg", model, fixture("clips/two-pass.mp4").string(), opts, progress.sink(), cell);
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(result->duration_ms, 4000u);
    EXPECT_EQ(result->video_width, 160u);
    EXPECT_EQ(result->video_height, 96u);
    // 4 s at the default 3 frames a second.
    ASSERT_EQ(result->frames.size(), 12u);
    // The four probes count as much as a frame each: the bar runs on to the last of either.
    ASSERT_GE(progress.messages.size(), 12u);
    EXPECT_EQ(progress.messages.back(), (std::pair<std::uint64_t, std::uint64_t> { 16, 16 }));
    // Strictly rising here, unlike in the early-stop test: the frames and probes arrive in full,
    // so no count is repeated to correct the total.
    for (std::size_t i = 1; i < progress.messages.size(); ++i)
        EXPECT_LT(progress.messages[i - 1].first, progress.messages[i].first);

    // Out of view at the turns (0 s and 2 s); in view, 36x28 pixels at y 44, on both passes.
    for (const auto& frame : result->frames) {
        SCOPED_TRACE(frame.frame_index);
        EXPECT_EQ(frame.time_ms, static_cast<std::uint64_t>(std::round(frame.frame_index * 1000.0 / 3.0)));
        // Frames are 1/3 s apart, so index 0 is at 0 s and index 6 at 2 s. Without a horse there
        // is no appearance grid either, as the job samples one only for exactly one horse.
        if (frame.frame_index % 6 == 0) {
            EXPECT_TRUE(frame.objects.horses.empty());
            EXPECT_FALSE(frame.appearance);
            continue;
        }
        ASSERT_EQ(frame.objects.horses.size(), 1u);
        const auto& horse = frame.objects.horses[0];
        // Centre and height are fractions of the picture: 44 + 28 / 2 = 58 of 96 rows.
        EXPECT_NEAR(horse.cy, 58.0 / 96.0, 0.03);
        EXPECT_NEAR(horse.h, 28.0 / 96.0, 0.03);
        EXPECT_GT(horse.score, 0.45f);
        // The person walks to the right of the horse, out of view just before and after the turn.
        EXPECT_EQ(frame.objects.persons.size(), frame.frame_index == 5 || frame.frame_index == 7 ? 0u : 1u);
    }
    // The horse's centre near 1 s (first pass) and 3 s (second pass) is about the middle of the frame.
    EXPECT_NEAR(result->frames[3].objects.horses[0].cx, 0.5, 0.08);
    EXPECT_NEAR(result->frames[9].objects.horses[0].cx, 0.5, 0.08);
    // The horse moves right on the first pass and back left on the second.
    EXPECT_LT(result->frames[2].objects.horses[0].cx, result->frames[4].objects.horses[0].cx);
    EXPECT_GT(result->frames[8].objects.horses[0].cx, result->frames[10].objects.horses[0].cx);
    EXPECT_TRUE(result->frames[3].appearance);

    // Four probes: every third sampled frame, 96 x 58 grey pixels each.
    for (const auto& frame : result->frames) {
        SCOPED_TRACE(frame.frame_index);
        if (frame.frame_index % 3 != 0) {
            EXPECT_FALSE(frame.motion);
            continue;
        }
        ASSERT_TRUE(frame.motion);
        EXPECT_EQ(frame.motion->width, 96u);
        EXPECT_EQ(frame.motion->height, 58u);
        // A burst begins at the very frame it belongs to, so the first time matches without
        // tolerance.
        EXPECT_EQ(frame.motion->times_ms[0], static_cast<double>(frame.time_ms));
        // Three grey pictures of 96 * 58 bytes make 16704 bytes, held as text with four characters
        // for three bytes: 22272. The byte count divides by 3, so no padding is needed.
        EXPECT_EQ(frame.motion->frames.size(), 4u * (3u * 96u * 58u / 3u));
    }
}

TEST(FrameValidationJob, other_clips_are_read_as_they_are)
{
    auto model = fixture("models/stand-in-detector.onnx");
    DetectorCell cell;
    auto run = [&](const std::string& clip) {
        return run_frame_validation("ffmpeg", model, fixture("clips/" + clip).string(), FrameExtractOpts {}, Progress().sink(), cell);
    };
    auto dark = run("dark.mp4");
    ASSERT_TRUE(dark) << dark.error();
    ASSERT_EQ(dark->frames.size(), 6u);
    for (const auto& frame : dark->frames)
        EXPECT_TRUE(frame.objects.horses.empty() && frame.objects.persons.empty());

    auto odd = run("odd-size.mp4");
    ASSERT_TRUE(odd) << odd.error();
    // The answer gives the size the probe found, odd sides included, not the square that the
    // frames are scaled to for the detector.
    EXPECT_EQ(odd->video_width, 161u);
    EXPECT_EQ(odd->video_height, 97u);
    EXPECT_EQ(odd->frames.size(), 3u);

    auto unknown = run("unknown-duration.mkv");
    ASSERT_FALSE(unknown);
    // The probe itself has to succeed for this text; had it failed, the error would name its exit
    // status. The job stops before it needs the detector.
    EXPECT_EQ(unknown.error(), "ffmpeg: cannot determine video duration");
}

TEST(FrameValidationResultJson, members_keep_their_order_and_floats_their_shortest_form)
{
    FrameValidationResult result;
    result.duration_ms = 65500;
    result.video_width = 1920;
    result.video_height = 1080;
    FrameDetections frame;
    frame.frame_index = 1;
    frame.time_ms = 333;
    frame.inference_ms = 12;
    // The members are cx, cy, w, h, score, so the not-a-number lands in `h` and has to come out as
    // null.
    frame.objects.horses.push_back({ 0.1f, 0.5f, 0.25f, std::nanf(""), 0.9f });
    frame.motion = MotionProbeSet { 96, 54, { 1000.0, 1000.0 + 1000.0 / 30.0, 1000.0 + 2000.0 / 30.0 }, "AAAA" };
    result.frames.push_back(frame);
    // Comparing the whole text pins the member order, and shows that an empty list stays `[]`, an
    // absent grid is null rather than left out, and 0.1f is written as 0.1 without the digits of
    // its wider double form.
    EXPECT_EQ(to_json(result).dump(),
        R"({"durationMs":65500,"videoWidth":1920,"videoHeight":1080,"frames":[{"frameIndex":1,"timeMs":333,"inferenceMs":12,)"
        R"("horses":[{"cx":0.1,"cy":0.5,"w":0.25,"h":null,"score":0.9}],"persons":[],"appearance":null,)"
        R"("motion":{"width":96,"height":54,"timesMs":[1000.0,1033.3333333333333,1066.6666666666667],"frames":"AAAA"}}]})");
}

TEST(FrameDecoder, the_script_on_standard_input_gives_the_frames_of_the_filter_given_as_an_argument_with_or_without_bursts)
{
    // The reference is the decoder with its filter and frame count among its arguments, started
    // once the duration is known; the script form must not change a single byte of any frame.
    for (const std::string clip : { "clips/two-pass.mp4", "clips/odd-size.mp4", "precheck/clips/two-pass-720p.mp4", "precheck/clips/sparse-keys-720p.mp4" }) {
        SCOPED_TRACE(clip);
        const auto path = fixture(clip).string();
        auto metadata = run_ffmpeg_collect("ffmpeg", metadata_probe_args(path)).value();
        const auto plan = plan_sampling(parse_duration(metadata.err).value(), 3.0f, 120);
        const auto filter = decoder_filter(plan.rate, 96);
        auto reference = run_ffmpeg_collect("ffmpeg",
            { "-hide_banner", "-nostdin", "-nostats", "-loglevel", "error", "-i", path, "-an", "-sn", "-dn", "-vf", filter, "-frames:v",
                std::to_string(plan.frames), "-f", "rawvideo", "-" })
                             .value();

        // The same with the motion probes' bursts written beside the frames from the same decode.
        auto bursts = MotionBursts::create();
        ASSERT_TRUE(bursts);
        const auto [width, height] = parse_dimensions(metadata.out).value();
        // The filter is written before either decoder starts, whereas the job writes it while the
        // decoder is already running. The start time of 0 and the single-stream flag are fixed
        // here instead of read from the probe.
        ASSERT_TRUE(bursts->write_filter(select_motion_probe_jobs(plan.frames, plan.step, 24), { width, height, 0, true }));
        // The run without bursts comes first and leaves them untouched; the second run is the one
        // that fills them.
        for (const MotionBursts* with : { static_cast<const MotionBursts*>(nullptr), static_cast<const MotionBursts*>(bursts.get()) }) {
            auto decoder = FfmpegChild::start("ffmpeg", decoder_args(path, with), process::Stdio::Pipe).value();
            ASSERT_FALSE(process::write_to_pipe(decoder.input().get(), decoder_script(filter, plan.frames)));
            // ffmpeg reads its filter script up to the end of the input, so without this close it
            // would wait and send no frame.
            decoder.input().close();
            // The output is drained before the wait. The other way round, the decoder would block
            // on a full pipe and never exit.
            const std::string frames = process::read_all(decoder.output().get());
            ASSERT_TRUE(wait_ffmpeg_child(std::move(decoder), frames.size()));
            EXPECT_EQ(frames.size(), plan.frames * 96 * 96 * 3);
            // Compared with == inside EXPECT_TRUE so that a mismatch does not print the raw
            // frames.
            EXPECT_TRUE(frames == reference.out) << (with ? "with" : "without") << " bursts";
        }
        // The decoder has exited by now, so one read collects what it wrote, and no job may be
        // left over.
        bursts->read_arrived();
        EXPECT_EQ(bursts->jobs_left(), 0u);
    }
}
