/*
 * Tests the overlay encode from its argument list to the finished file. The first test compares
 * the ffmpeg arguments word for word. The others call the command by name through a fake
 * application, whose fixture grants it and prepares an empty picture folder: one goes through the
 * refusals, two encode generated pictures and read the result back. Those two run ffmpeg and
 * ffprobe by name, so both programs have to be installed.
 */
#include "video/encode_overlay_video.hpp"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/child_process.hpp"
#include "shell/testing/fake_app.hpp"
#include "video/commands.hpp"
#include "video/cut_arguments.hpp"
#include "video/test_support.hpp"

using namespace pelmora;
using namespace pelmora::shell;
using pelmora::video::testing::TempDir;
using pelmora::video::testing::write_script;

namespace fs = std::filesystem;

namespace {

using Args = std::vector<std::string>;

struct EncodeOverlay : ::testing::Test {
    // Declared before the application, which is built on its path; members are destroyed in
    // reverse order, so the directory outlives the application.
    TempDir root { "pelmora-overlay" };
    fakes::FakeApp app { root.path() };
    fs::path data;
    fs::path pictures;

    void SetUp() override
    {
        auto& authority = app.mutable_context().authority;
        authority = fakes::grant({ "encode_overlay_video" });
        // Opens the data directory to the file-system scope. A sound source inside it is accepted,
        // and one beside it is refused.
        authority.global_scopes["fs"].allow = { Json("$APPDATA/**") };
        app.router().set_commands(CommandTable(video::commands()));
        data = app.paths().app_data().value();
        // The tests put their outputs beside or above this folder, so its removal does not take
        // them along.
        pictures = data / "drawn" / "run-1";
        fs::create_directories(pictures);
    }

    // Three small pictures of a moving pattern, as the page writes them.
    void write_pictures()
    {
        // ffmpeg numbers written pictures from 1 unless told otherwise, and the command insists on
        // picture 0.
        auto made = process::run({ "ffmpeg",
            { "-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-frames:v", "3", "-q:v", "3", "-start_number", "0",
                (pictures / video::kPictureNamePattern).string() } });
        ASSERT_TRUE(made && process::exited_successfully(made->status)) << (made ? made->err : made.error().message());
    }

    // Valid arguments without sound; the rate of 10 makes the three pictures last 0.3 seconds.
    Json args(const std::string& output) const { return { { "framesDir", pictures.string() }, { "fps", 10 }, { "outputPath", output } }; }
};

}  // namespace

TEST(PictureSequenceArguments, take_the_sound_of_a_source_only_when_one_is_given)
{
    // The end that both lists share. Sound adds its input, mapping and codec before it and changes
    // nothing in it.
    const Args tail { "-c:v", "libx264", "-preset", "veryfast", "-crf", "20", "-vf",
        "scale=trunc(iw/2)*2:trunc(ih/2)*2:in_range=auto:out_range=tv,format=yuv420p", "-movflags", "+faststart", "-map_metadata", "-1", "-sn", "-dn", "-y",
        "/d/out.mp4" };
    Args silent { "-hide_banner", "-loglevel", "warning", "-framerate", "29.97", "-start_number", "0", "-i", "/d/p/frame-%06d.jpg", "-map", "0:v:0" };
    silent.insert(silent.end(), tail.begin(), tail.end());
    EXPECT_EQ(video::picture_sequence_arguments("/d/p/frame-%06d.jpg", "29.97", std::nullopt, "/d/out.mp4"), silent);

    // The source is the second input, hence stream 1:a:0; the question mark lets a source without
    // sound pass, and -shortest ends the file with the shorter stream.
    Args with_sound { "-hide_banner", "-loglevel", "warning", "-framerate", "30", "-start_number", "0", "-i", "/d/p/frame-%06d.jpg", "-i", "/d/src.mp4", "-map",
        "0:v:0", "-map", "1:a:0?", "-c:a", "aac", "-b:a", "160k", "-shortest" };
    with_sound.insert(with_sound.end(), tail.begin(), tail.end());
    EXPECT_EQ(video::picture_sequence_arguments("/d/p/frame-%06d.jpg", "30", std::string("/d/src.mp4"), "/d/out.mp4"), with_sound);
    // Six digits with leading zeros, as the "%06d" of the pattern reads them.
    EXPECT_EQ(video::picture_name(12), "frame-000012.jpg");
}

TEST_F(EncodeOverlay, checks_run_before_ffmpeg_and_a_checked_folder_is_removed_even_on_failure)
{
    // A stand-in ffmpeg that would leave a trace if it were ever started.
    write_script(root / "bin" / "ffmpeg", "echo started > '" + (root / "started").string() + "'");
    const auto output = (data / "drawn" / "run-1.mp4").string();
    const auto outside = [](const std::string& path) { return "video output path must lie in the application data directory: " + path; };
    // This folder exists, so the percent sign is the only reason left to refuse it.
    fs::create_directories(data / "50%");
    struct Case {
        Json args;
        std::string error;
        // False for the failures up to and including the folder's own check, true for those after
        // it.
        bool folder_removed;
    };
    // Changes one argument of a valid call, so that each case has a single reason to fail.
    const auto with = [&](const std::string& key, Json value) {
        Json changed = args(output);
        changed[key] = std::move(value);
        return changed;
    };
    // The rows follow the order of the command's checks. The last one has only valid arguments and
    // fails because the folder is empty.
    for (const auto& c : std::vector<Case> {
             { with("framesDir", ""), "Input and output paths are required", false },
             { with("framesDir", (root / "elsewhere").string()), outside((root / "elsewhere").string()), false },
             { with("framesDir", (data / "missing").string()), "Invalid picture folder: " + (data / "missing").string(), false },
             { with("framesDir", (data / "50%").string()), "Invalid picture folder: " + (data / "50%").string(), false },
             { with("fps", 0), "fps must be between 1 and 240, got 0", true },
             { with("fps", 1000.5), "fps must be between 1 and 240, got 1000.5", true },
             { with("outputPath", (root / "out.mp4").string()), outside((root / "out.mp4").string()), true },
             { with("outputPath", (pictures / "out.mp4").string()), "The output must lie outside the picture folder", true },
             { with("audioPath", (root / "clip.mp4").string()), "video path not allowed by the file-system scope: " + (root / "clip.mp4").string(), true },
             { args(output), "The picture folder holds no first picture", true },
         }) {
        // The case before may have removed the folder, and each one has to start with it in place.
        fs::create_directories(pictures);
        auto answer = app.call("encode_overlay_video", c.args);
        ASSERT_FALSE(answer) << c.args.dump();
        EXPECT_EQ(answer.error(), c.error) << c.args.dump();
        EXPECT_EQ(!fs::exists(pictures), c.folder_removed) << c.args.dump();
    }
    // Looked at after all the cases: not one of them may have got as far as starting ffmpeg.
    EXPECT_FALSE(fs::exists(root / "started"));
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(EncodeOverlay, three_pictures_and_the_sound_of_the_source_become_an_h264_mp4)
{
    write_pictures();
    auto source = data / "source.mp4";
    // One second of picture and sound, longer than the 0.3 seconds of the drawn pictures, so the
    // sound has to be cut to fit.
    auto made = process::run({ "ffmpeg",
        { "-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=1", "-f", "lavfi", "-i", "sine=duration=1", "-c:v", "libx264", "-c:a", "aac",
            "-y", source.string() } });
    ASSERT_TRUE(made && process::exited_successfully(made->status)) << (made ? made->err : made.error().message());

    auto output = data / "drawn" / "run-1.mp4";
    Json call = args(output.string());
    call["audioPath"] = source.string();
    auto answer = app.call("encode_overlay_video", call);
    ASSERT_TRUE(answer) << answer.error();
    // The answer is the path as it was passed in, not the checked form that ffmpeg gets.
    EXPECT_EQ(*answer, Json(output.string()));
    EXPECT_FALSE(fs::exists(pictures));

    // With -count_frames ffprobe decodes the streams, so nb_read_frames is a real count of 3 and
    // not a number from the file's header.
    auto probe = process::run({ "ffprobe",
        { "-v", "error", "-count_frames", "-show_entries", "stream=codec_type,codec_name,pix_fmt,width,height,nb_read_frames", "-of", "compact=p=0",
            output.string() } });
    ASSERT_TRUE(probe && process::exited_successfully(probe->status));
    // One line per stream, the video first because it is mapped first.
    std::istringstream lines(probe->out);
    std::string video_line;
    std::string audio_line;
    std::getline(lines, video_line);
    std::getline(lines, audio_line);
    EXPECT_EQ(video_line, "codec_name=h264|codec_type=video|width=64|height=48|pix_fmt=yuv420p|nb_read_frames=3");
    // Only the start is compared; the rest of the line holds the number of audio frames, which the
    // test leaves open.
    EXPECT_EQ(audio_line.rfind("codec_name=aac|codec_type=audio", 0), 0u) << audio_line;
}

TEST_F(EncodeOverlay, pictures_without_a_sound_source_encode_without_audio)
{
    write_pictures();
    auto output = data / "silent.mp4";
    auto answer = app.call("encode_overlay_video", args(output.string()));
    ASSERT_TRUE(answer) << answer.error();
    auto probe = process::run({ "ffprobe", { "-v", "error", "-show_entries", "stream=codec_type:format=duration", "-of", "compact=p=0", output.string() } });
    ASSERT_TRUE(probe && process::exited_successfully(probe->status));
    // Three pictures at 10 a second last 0.3 seconds, and the single codec_type line shows that
    // there is no audio stream.
    EXPECT_EQ(probe->out, "codec_type=video\nduration=0.300000\n");
}
