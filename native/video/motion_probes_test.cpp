/*
 * Checks the choice of motion probes, the ffmpeg arguments and filter text built for them, and the
 * reading of bursts from a file that is still growing. Those tests need no real video: they
 * compare strings and sizes, play the decoder with a plain file stream, or put a shell script in
 * ffmpeg's place. The equivalence tests at the end do run ffmpeg: each clip's probes are made once
 * by separate single-probe calls and once through the full validation, and the two maps must agree
 * to the byte under the same frame indexes.
 */
#include "video/motion_probes.hpp"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "core/json.hpp"
#include "video/ffmpeg_runner.hpp"
#include "video/frame_validation.hpp"

#include "video/test_support.hpp"

using namespace pelmora;
using namespace pelmora::video;
using pelmora::video::testing::fixture;
using pelmora::video::testing::TempDir;
using pelmora::video::testing::write_script;

TEST(MotionProbes, probes_lie_on_every_kth_sampled_frame)
{
    struct Case {
        std::uint64_t frames;
        std::uint32_t probes;
        std::vector<std::uint64_t> indexes;
    };
    // The stride is frames / probes rounded down, but at least 1, so more jobs can come out than
    // were asked for: 30 / 7 gives stride 4 and eight indexes, 0 to 28. With 2 frames and 24
    // probes the quotient is 0, and the minimum of 1 takes every frame.
    for (const auto& c : std::vector<Case> {
             { 2, 24, { 0, 1 } },
             { 30, 7, { 0, 4, 8, 12, 16, 20, 24, 28 } },
             { 10, 0, {} },
             { 120, 24, { 0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115 } },
         }) {
        std::vector<std::uint64_t> indexes;
        for (const auto& job : select_motion_probe_jobs(c.frames, 0.5, c.probes))
            indexes.push_back(job.frame_index);
        EXPECT_EQ(indexes, c.indexes) << c.frames << "/" << c.probes;
    }
    // Stride 30 / 24 = 1 keeps all 30 frames, while 50 / 24 = 2 keeps every second one, 25.
    EXPECT_EQ(select_motion_probe_jobs(30, 10.0 / 30, 24).size(), 30u);
    EXPECT_EQ(select_motion_probe_jobs(50, 0.1, 24).size(), 25u);
    // Each job's time is its frame's: round(step * index * 1000).
    EXPECT_EQ(select_motion_probe_jobs(30, 10.0 / 30, 30)[2].time_ms, 667.0);
}

TEST(MotionProbes, the_longer_side_becomes_96_pixels_and_neither_goes_under_8)
{
    using Size = std::pair<std::uint32_t, std::uint32_t>;
    EXPECT_EQ(probe_frame_size(1920, 1080), (Size { 96, 54 }));
    EXPECT_EQ(probe_frame_size(1080, 1920), (Size { 54, 96 }));
    // 300 * 96 / 4000 is 7.2, which rounds to 7 and is then raised to 8.
    EXPECT_EQ(probe_frame_size(4000, 300), (Size { 96, 8 }));
    // The longer side counts as at least 1, so an empty size divides by 1 rather than 0, and both
    // sides end at the minimum.
    EXPECT_EQ(probe_frame_size(0, 0), (Size { 8, 8 }));
}

TEST(MotionProbes, the_seek_is_written_in_seconds_with_three_decimals)
{
    EXPECT_EQ(motion_probe_args({ 4, 1234.0 }, "/v/a.mp4", 96, 54),
        (std::vector<std::string> { "-v", "quiet", "-nostdin", "-ss", "1.234", LOCAL_VIDEO_INPUT, "/v/a.mp4", "-an", "-sn", "-dn", "-vf",
            "fps=30,scale=96:54:flags=area,format=gray", "-frames:v", "3", "-f", "rawvideo", "-" }));
    EXPECT_EQ(motion_probe_args({ 0, 0.0 }, "/v/a.mp4", 96, 54)[4], "0.000");
}

TEST(MotionProbes, each_branch_counts_from_the_start_and_its_own_seek)
{
    std::vector<MotionProbeJob> jobs { { 4, 1234.0 }, { 8, 2468.0 } };
    // A start of -0.021333 s moves every branch's origin; a file of several streams pads the
    // slots before a burst's first frame with that frame.
    const std::string branch = ",trim=start_pts=0,fps=30:start_time=0,trim=end_frame=3,scale=96:54:flags=area,format=gray";
    // The seek term is the job's time in microseconds plus the start: 1234000 - 21333 = 1212667,
    // and 2468000 - 21333 = 2446667.
    EXPECT_EQ(motion_burst_filter(jobs, { 1920, 1080, -21333, false }),
        "split=2[s0][s1];[s0]setpts=PTS+round(-21333/1000000/TB)-round(1212667/1000000/TB)" + branch
            + "[b0];[s1]setpts=PTS+round(-21333/1000000/TB)-round(2446667/1000000/TB)" + branch + "[b1];[b0][b1]concat=n=2:v=1:a=0,setpts=N");
    // A single stream drops the start_time padding, and the portrait size swaps the scale to
    // 54:96.
    EXPECT_EQ(motion_burst_filter({ jobs[1] }, { 1080, 1920, 0, true }),
        "split=1[s0];[s0]setpts=PTS+round(0/1000000/TB)-round(2468000/1000000/TB),trim=start_pts=0,fps=30,trim=end_frame=3,scale=54:96:flags=area,"
        "format=gray[b0];[b0]concat=n=1:v=1:a=0,setpts=N");
}

TEST(MotionProbes, bursts_are_read_whole_as_the_decoder_writes_them)
{
    auto bursts = MotionBursts::create();
    ASSERT_TRUE(bursts);
    const auto args = bursts->output_args();
    const std::filesystem::path output = args.back().substr(std::string_view("file:").size());
    // The script's path is found by its place from the end: five arguments follow it, the last
    // being the output file. Adding or moving an output argument shifts this index.
    const std::filesystem::path filter = args[args.size() - 6].substr(std::string_view("file:").size());
    const auto folder = output.parent_path();
    // 96x8 probe frames from a 4000x300 video: 3 * 96 * 8 = 2304 bytes a burst.
    ASSERT_TRUE(bursts->write_filter({ { 0, 0.0 }, { 3, 1000.0 }, { 6, 2000.0 } }, { 4000, 300, 0, true }));
    std::ifstream written(filter);
    EXPECT_EQ(
        std::string(std::istreambuf_iterator<char>(written), {}), motion_burst_filter({ { 0, 0.0 }, { 3, 1000.0 }, { 6, 2000.0 } }, { 4000, 300, 0, true }));

    // The decoder replaces the file's contents as it opens it, and writes in pieces of its own.
    std::ofstream decoder(output, std::ios::binary | std::ios::trunc);
    // Reading at the end of the empty file ends the call but not the reader: its descriptor keeps
    // its offset, so the next call goes on from there.
    EXPECT_EQ(bursts->read_arrived(), 0u);
    decoder << std::string(2000, '\0') << std::flush;
    // 2000 bytes are short of the 2304 in a burst; they are kept for the next call.
    EXPECT_EQ(bursts->read_arrived(), 0u);
    // 304 bytes complete the first burst, the two marked bytes and 2302 zeros make the second, and
    // 1000 bytes begin the third.
    decoder << std::string(304, '\0') << "\xfb\xff" << std::string(2302 + 1000, '\0') << std::flush;
    EXPECT_EQ(bursts->read_arrived(), 2u);
    EXPECT_EQ(bursts->jobs_left(), 1u);
    // The video ended inside the last burst: it never arrives.
    decoder << std::string(1303, '\0') << std::flush;
    // 1000 + 1303 = 2303 bytes, one short of a whole burst.
    EXPECT_EQ(bursts->read_arrived(), 0u);
    EXPECT_EQ(bursts->jobs_left(), 1u);

    auto probes = bursts->take();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0].frames.size(), 3072u);  // Base64 of exactly 2304 bytes
    // The marked bytes open the second burst, so finding them first proves the cut fell exactly
    // between bursts. The map's key is the job's frame index, 3, not its position in the list.
    EXPECT_EQ(probes[3].frames.substr(0, 4), "+/8A");
    EXPECT_EQ(probes[3].width, 96u);
    EXPECT_EQ(probes[3].height, 8u);
    // Exact equality holds because the expected value goes through the same double operations as
    // the code.
    EXPECT_EQ(probes[3].times_ms[2], 1000.0 + 2000.0 / 30.0);

    // Releasing the record removes the folder even though the stream above still has the output
    // file open.
    bursts.reset();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(MotionProbes, frames_are_cut_to_three_and_encoded_in_standard_base64)
{
    TempDir dir("pelmora-probes-b64");
    // 3 frames of 96x8 = 2304 bytes; printf writes "\xfb\xff" first, which Base64 spells "+/8A".
    write_script(dir / "ffmpeg", "printf '\\373\\377'; head -c 2302 /dev/zero");
    auto probe = run_motion_probe({ 0, 0.0 }, "/v/a.mp4", (dir / "ffmpeg").string(), 4000, 300);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->frames.substr(0, 4), "+/8A");
    EXPECT_EQ(probe->frames.size(), 3072u);
    // Output past three frames is cut off before encoding.
    write_script(dir / "ffmpeg", "head -c 2306 /dev/zero");
    // Without the cut, 2306 bytes would encode to 3076 characters.
    EXPECT_EQ(run_motion_probe({ 0, 0.0 }, "/v/a.mp4", (dir / "ffmpeg").string(), 4000, 300)->frames.size(), 3072u);
}

namespace {

// The planned number of jobs is kept beside the two maps because a probe missing from both would
// otherwise pass as agreement.
struct ClipProbes {
    MotionProbeMap reference;
    MotionProbeMap bursts;
    std::size_t jobs = 0;
};

// The probes of one clip as the validation plans them, each once by the single-probe call and
// once as the validation cuts them from its one decode.
ClipProbes probe_both_ways(const std::string& clip, double samples_per_second, std::uint32_t max_frames, std::uint32_t probes)
{
    auto metadata = run_ffmpeg_collect("ffmpeg", metadata_probe_args(clip)).value();
    const double duration = parse_duration(metadata.err).value();
    const auto [width, height] = parse_dimensions(metadata.out).value();
    // The plan is made from the same rate, narrowed to float, and the same frame limit that the
    // validation gets below; otherwise the two sides could probe different frames.
    const auto plan = plan_sampling(duration, static_cast<float>(samples_per_second), max_frames);
    const auto jobs = select_motion_probe_jobs(plan.frames, plan.step, probes);
    ClipProbes both;
    both.jobs = jobs.size();
    for (const auto& job : jobs)
        if (auto probe = run_motion_probe(job, clip, "ffmpeg", width, height))
            both.reference[job.frame_index] = std::move(*probe);

    FrameExtractOpts opts;
    opts.samples_per_second = static_cast<float>(samples_per_second);
    opts.max_frames = max_frames;
    opts.motion_probes = probes;
    DetectorCell cell;
    auto validation = run_frame_validation(
        "ffmpeg", fixture("models/stand-in-detector.onnx"), clip, opts, [](std::uint64_t, std::uint64_t) {}, cell);
    // An EXPECT, since ASSERT cannot be used in a function that returns a value. After a failure
    // the burst map stays empty and the comparison reports that too.
    EXPECT_TRUE(validation) << validation.error();
    if (validation)
        for (auto& frame : validation->frames)
            if (frame.motion)
                both.bursts[frame.frame_index] = std::move(*frame.motion);
    return both;
}

void expect_same_probes(const std::string& name, const ClipProbes& both)
{
    SCOPED_TRACE(name);
    // Equal sizes, together with every reference index being found among the bursts, mean that
    // both maps hold the same indexes.
    EXPECT_EQ(both.bursts.size(), both.reference.size());
    for (const auto& [index, reference] : both.reference) {
        auto found = both.bursts.find(index);
        ASSERT_NE(found, both.bursts.end()) << "frame " << index;
        EXPECT_EQ(found->second.width, reference.width);
        EXPECT_EQ(found->second.height, reference.height);
        EXPECT_EQ(found->second.times_ms, reference.times_ms);
        // Compared as a bool so that a mismatch prints the frame's index instead of two long
        // Base64 strings.
        EXPECT_TRUE(found->second.frames == reference.frames) << "frame " << index << ": other pixels";
    }
}

}  // namespace

TEST(MotionProbeEquivalence, the_validations_bursts_are_the_single_probe_calls_frames_on_every_labelled_clip)
{
    std::ifstream file(fixture("precheck/labels.json"));
    const auto labels = Json::parse(file);
    const double samples = labels.at("samplesPerSecond").get<double>();
    const auto max_frames = labels.at("maxFrames").get<std::uint32_t>();
    const auto probes = labels.at("motionProbes").get<std::uint32_t>();
    std::vector<std::string> names;
    for (const auto& clip : labels.at("clips"))
        names.push_back(clip.at("file").get<std::string>());
    // Guards against a short or empty label list, with which the loops below would pass without
    // checking much.
    ASSERT_GE(names.size(), 13u);
    // Four clips at a time: every probe of the reference is an ffmpeg run of its own.
    std::vector<ClipProbes> results(names.size());
    // Each fetch_add hands out an index once, and the results already have their full size, so
    // every worker writes to its own element without a lock.
    std::atomic<std::size_t> next { 0 };
    {
        // The jthreads join when this block closes, before the results are read.
        std::vector<std::jthread> workers;
        for (int i = 0; i < 4; ++i)
            workers.emplace_back([&] {
                for (std::size_t at; (at = next.fetch_add(1)) < names.size();)
                    results[at] = probe_both_ways(fixture("precheck/clips/" + names[at]).string(), samples, max_frames, probes);
            });
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(results[i].reference.size(), results[i].jobs) << names[i];
        expect_same_probes(names[i], results[i]);
    }
}

TEST(MotionProbeEquivalence, a_clip_with_sound_a_start_offset_and_reordered_frames_gives_the_same_frames)
{
    // The labelled clips hold one stream at 10 frames per second from time 0. Phones write sound
    // too, at 30 frames per second with B-frames, and the container may start later than 0: that
    // moves the single-probe call's seek and makes it repeat a burst's first frame.
    TempDir dir("pelmora-probes-sound");
    const auto clip = (dir / "sound.mp4").string();
    auto made = run_ffmpeg_collect("ffmpeg",
        { "-v", "error", "-f", "lavfi", "-i", "testsrc2=s=320x180:r=30:d=4", "-f", "lavfi", "-i", "sine=d=4", "-filter_complex", "[1]adelay=40:all=1[a]",
            "-map", "0:v", "-map", "[a]", "-c:v", "libx264", "-bf", "2", "-g", "60", "-c:a", "aac", "-output_ts_offset", "0.5", clip });
    // ffmpeg can start and still fail, so the exit status is checked as well as the result itself.
    ASSERT_TRUE(made && process::exited_successfully(made->status)) << (made ? made->err : made.error().message());
    auto metadata = run_ffmpeg_collect("ffmpeg", metadata_probe_args(clip)).value();
    // These two facts are what sets this clip apart: a start other than 0 and a second stream.
    // Without them the filter's origin shift and padding would go untested here.
    ASSERT_NE(parse_start_time(metadata.err), 0);
    ASSERT_EQ(count_input_streams(metadata.err), 2u);

    auto both = probe_both_ways(clip, 3.0, 120, 24);
    // Makes sure the comparison has frames to work on, as two empty maps would agree.
    EXPECT_GE(both.reference.size(), 10u);
    expect_same_probes("sound.mp4", both);
}
