#include "video/motion_probes.hpp"

#include <gtest/gtest.h>

#include "video/test_support.hpp"

using namespace pelmora;
using namespace pelmora::video;
using pelmora::video::testing::TempDir;
using pelmora::video::testing::write_script;

TEST(MotionProbes, probes_lie_on_every_kth_sampled_frame)
{
    struct Case {
        std::uint64_t frames;
        std::uint32_t probes;
        std::vector<std::uint64_t> indexes;
    };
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
    EXPECT_EQ(probe_frame_size(4000, 300), (Size { 96, 8 }));
    EXPECT_EQ(probe_frame_size(0, 0), (Size { 8, 8 }));
}

TEST(MotionProbes, the_seek_is_written_in_seconds_with_three_decimals)
{
    EXPECT_EQ(motion_probe_args({ 4, 1234.0 }, "/v/a.mp4", 96, 54),
        (std::vector<std::string> { "-v", "quiet", "-nostdin", "-ss", "1.234", "-i", "/v/a.mp4", "-an", "-sn", "-dn", "-vf",
            "fps=30,scale=96:54:flags=area,format=gray", "-frames:v", "3", "-f", "rawvideo", "-" }));
    EXPECT_EQ(motion_probe_args({ 0, 0.0 }, "/v/a.mp4", 96, 54)[4], "0.000");
}

TEST(MotionProbes, a_probe_one_byte_short_is_skipped_and_a_whole_one_kept)
{
    TempDir dir("pelmora-probes");
    // 8x8 frames from a 4000x300 video is impossible, so use 96x8: 3 * 96 * 8 = 2304 bytes. The
    // stand-in answers short only for the probe at 0.000 s, and fails after a whole probe at 1.000 s.
    write_script(dir / "ffmpeg",
        "case \"$*\" in\n"
        "  *' 0.000 '*) head -c 2303 /dev/zero ;;\n"
        "  *' 1.000 '*) head -c 2304 /dev/zero; exit 1 ;;\n"
        "  *) head -c 2305 /dev/zero ;;\n"
        "esac");
    std::vector<MotionProbeJob> jobs { { 0, 0.0 }, { 3, 1000.0 }, { 6, 2000.0 } };
    auto probes = run_motion_probe_workers(jobs, "/v/a.mp4", (dir / "ffmpeg").string(), 4000, 300);
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_FALSE(probes.count(0));
    ASSERT_TRUE(probes.count(3));
    EXPECT_EQ(probes[3].frames.size(), 3072u);  // Base64 of exactly 2304 bytes
    EXPECT_EQ(probes[3].frames.substr(0, 8), "AAAAAAAA");
    EXPECT_EQ(probes[6].times_ms[2], 2000.0 + 2000.0 / 30.0);

    MotionProbeThread thread(jobs, "/v/a.mp4", (dir / "missing").string(), 4000, 300);
    EXPECT_TRUE(thread.join().empty());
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
    EXPECT_EQ(run_motion_probe({ 0, 0.0 }, "/v/a.mp4", (dir / "ffmpeg").string(), 4000, 300)->frames.size(), 3072u);
}
