/*
 * Drives the validation command through a fake application, so that permissions, argument
 * decoding, file checks, the detector and progress messages are exercised together. The fixture
 * grants the command, registers the real command list and installs a small model before each test.
 * Two further tests call the options decoder and the model lookup directly, without the
 * application.
 */
#include "video/commands.hpp"

#include <algorithm>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "shell/testing/fake_app.hpp"
#include "video/args.hpp"
#include "video/test_support.hpp"
#include "video/validate_video_frames.hpp"

using namespace pelmora;
using namespace pelmora::shell;
using pelmora::video::testing::fixture;
using pelmora::video::testing::TempDir;

namespace {

struct ValidateCommand : ::testing::Test {
    // Must stay above app, whose initializer uses it; members are also destroyed in reverse, so
    // the folder outlives the application.
    TempDir root { "pelmora-command" };
    fakes::FakeApp app { root.path() };

    void SetUp() override
    {
        // The whole authority is replaced first; doing this after setting the scopes would discard
        // them.
        auto& authority = app.mutable_context().authority;
        authority = fakes::grant({ "validate_video_frames" });
        // The page may read the fixtures and the test's own folder.
        authority.global_scopes["fs"].allow = { Json((std::filesystem::path(PELMORA_FIXTURES_DIR) / "**").string()), Json((root / "**").string()) };
        app.router().set_commands(CommandTable(video::commands()));
        std::filesystem::create_directories(root / "resources" / "models");
        std::filesystem::copy_file(fixture("models/stand-in-detector.onnx"), root / "resources" / "models" / "rfdetr-nano.onnx");
    }
};

// Only decoding failures carry this prefix. A value that decodes but is out of range is reported
// without it.
std::string invalid(const std::string& key, const std::string& cause) { return "invalid args `" + key + "` for command `validate_video_frames`: " + cause; }

}  // namespace

TEST_F(ValidateCommand, answers_the_detections_of_the_two_pass_clip_with_progress_on_its_channel)
{
    auto answer = app.call("validate_video_frames",
        { { "path", fixture("clips/two-pass.mp4").string() }, { "opts", { { "motionProbes", 2 }, { "inputSize", nullptr } } },
            { "onProgress", "__CHANNEL__:41" } });
    ASSERT_TRUE(answer) << answer.error();
    const Json& result = *answer;
    EXPECT_EQ(result["durationMs"], 4000);
    EXPECT_EQ(result["videoWidth"], 160);
    EXPECT_EQ(result["videoHeight"], 96);
    // The 4 second clip at the default 3 samples per second gives 12 frames.
    ASSERT_EQ(result["frames"].size(), 12u);

    int with_horse = 0;
    for (const auto& frame : result["frames"]) {
        with_horse += frame["horses"].size() == 1;
        auto index = frame["frameIndex"].get<int>();
        // Two probes spread over 12 frames are 6 apart, hence indexes 0 and 6; the other frames
        // must have null motion.
        bool probed = index == 0 || index == 6;
        EXPECT_EQ(frame["motion"].is_null(), !probed) << frame["frameIndex"];
    }
    EXPECT_EQ(with_horse, 10);
    const Json& middle = result["frames"][3];
    // Frame 3 at 3 samples per second lies at 3 / 3 = 1 second.
    EXPECT_EQ(middle["timeMs"], 1000);
    EXPECT_EQ(middle["persons"].size(), 1u);
    EXPECT_EQ(middle["appearance"]["version"], "appearance-grid-v2");
    EXPECT_EQ(middle["appearance"]["cells"].size(), 480u);
    EXPECT_EQ(result["frames"][6]["motion"]["width"], 96);
    // The 160 × 96 picture scaled to a width of 96 has a height of 57.6, rounded to 58.
    EXPECT_EQ(result["frames"][6]["motion"]["height"], 58);

    // Twelve frames and two probes: each frame and each probe moves the count by one.
    auto messages = app.channel_messages();
    ASSERT_GE(messages.size(), 12u);
    // The number of messages may vary a little, but the count must rise strictly and end at the
    // total.
    ASSERT_LE(messages.size(), 14u);
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].first, 41u);
        EXPECT_EQ(messages[i].second["total"], 14);
        if (i > 0)
            EXPECT_LT(messages[i - 1].second["current"], messages[i].second["current"]);
    }
    EXPECT_EQ(messages.back().second.dump(), R"({"current":14,"total":14})");
}

TEST_F(ValidateCommand, arguments_are_checked_in_order_before_anything_runs)
{
    const std::string clip = fixture("clips/two-pass.mp4").string();
    const Json opts = Json::object();
    const std::string channel = "__CHANNEL__:1";
    struct Case {
        Json args;
        std::string error;
    };
    // The first rows leave out later arguments, so an error about path also proves that path is
    // decoded before them. The value 4294967296 is 2^32, one more than a u32 can hold. The last
    // five rows decode well and are refused by the checks on the values themselves.
    for (const auto& c : std::vector<Case> {
             { Json::object(), invalid("path", "command validate_video_frames missing required key path") },
             { { { "path", 5 } }, invalid("path", "invalid type: integer `5`, expected a string") },
             { { { "path", clip } }, invalid("opts", "command validate_video_frames missing required key opts") },
             { { { "path", clip }, { "opts", nullptr }, { "onProgress", channel } }, invalid("opts", "invalid type: null, expected struct FrameExtractOpts") },
             { { { "path", clip }, { "opts", { { "maxFrames", 1.5 } } }, { "onProgress", channel } },
                 invalid("opts", "field `maxFrames`: invalid type: floating point `1.5`, expected u32") },
             { { { "path", clip }, { "opts", { { "inputSize", -1 } } }, { "onProgress", channel } },
                 invalid("opts", "field `inputSize`: invalid value: integer `-1`, expected u32") },
             { { { "path", clip }, { "opts", { { "motionProbes", 4294967296 } } }, { "onProgress", channel } },
                 invalid("opts", "field `motionProbes`: invalid value: integer `4294967296`, expected u32") },
             { { { "path", clip }, { "opts", { { "scoreThreshold", "high" } } }, { "onProgress", channel } },
                 invalid("opts", "field `scoreThreshold`: invalid type: string \"high\", expected f32") },
             { { { "path", clip }, { "opts", opts } }, invalid("onProgress", "command validate_video_frames missing required key onProgress") },
             { { { "path", clip }, { "opts", opts }, { "onProgress", 7 } },
                 invalid("onProgress", "invalid channel value, expected a string in the form __CHANNEL__:<id>") },
             { { { "path", "clips/two-pass.mp4" }, { "opts", opts }, { "onProgress", channel } }, "video path must be absolute: clips/two-pass.mp4" },
             { { { "path", "-i" }, { "opts", opts }, { "onProgress", channel } }, "video path must be absolute: -i" },
             { { { "path", "/tmp/a\nb.mp4" }, { "opts", opts }, { "onProgress", channel } }, "video path must not contain control characters" },
             { { { "path", clip }, { "opts", { { "inputSize", 0 } } }, { "onProgress", channel } }, "inputSize must be between 1 and 2048, got 0" },
             { { { "path", clip }, { "opts", { { "motionProbes", 100000 } } }, { "onProgress", channel } },
                 "motionProbes must be between 0 and 240, got 100000" },
         }) {
        auto answer = app.call("validate_video_frames", c.args);
        ASSERT_FALSE(answer) << c.args.dump();
        EXPECT_EQ(answer.error(), c.error);
    }
    // One application serves all the rows, so this covers every refused call.
    EXPECT_TRUE(app.channel_messages().empty());
}

TEST_F(ValidateCommand, only_a_regular_video_file_is_read)
{
    const auto inputs = video::testing::make_hostile_inputs(root / "media", fixture("clips/two-pass.mp4"));
    // The device scope admits /dev/zero.
    app.mutable_context().authority.global_scopes["fs"].allow.push_back(Json("/dev/zero"));
    struct Case {
        std::filesystem::path path;
        std::string error;  // empty for the video's own result
    };
    // The two text files get as far as ffmpeg's probe and fail there, while the device and the
    // FIFO are turned away earlier by file type. The link must give the clip's normal result.
    for (const auto& c : std::vector<Case> {
             { inputs.playlist, "ffmpeg metadata probe failed (exit status: 1)" },
             { inputs.concat_list, "ffmpeg metadata probe failed (exit status: 1)" },
             { "/dev/zero", "video path is not a regular file: /dev/zero" },
             { inputs.fifo, "video path is not a regular file: " + inputs.fifo.string() },
             { inputs.link, "" },
         }) {
        SCOPED_TRACE(c.path.string());
        // Opening a FIFO for reading can block until a writer appears, and /dev/zero has no end,
        // so a time limit turns a hang into a failed test.
        auto answer = video::testing::answer_in_time(
            [&] {
                return app.call("validate_video_frames", { { "path", c.path.string() }, { "opts", Json::object() }, { "onProgress", "__CHANNEL__:1" } });
            },
            inputs.fifo);
        // The outer value tells whether the call finished in time, the inner one whether the
        // command succeeded.
        ASSERT_TRUE(answer) << "no answer within the time limit";
        if (c.error.empty()) {
            ASSERT_TRUE(*answer) << answer->error();
            EXPECT_EQ((**answer)["durationMs"], 4000);
        } else {
            ASSERT_FALSE(*answer);
            EXPECT_EQ(answer->error(), c.error);
        }
    }
}

TEST(FrameExtractOptsDecoding, missing_and_null_members_take_their_defaults)
{
    auto opts = video::decode_frame_extract_opts(
        { { "samplesPerSecond", nullptr }, { "maxFrames", 180 }, { "scoreThreshold", 0.5 }, { "motionProbes", 24 }, { "other", "ignored" } });
    ASSERT_TRUE(opts) << opts.error();
    EXPECT_EQ(opts->samples_per_second, 3.0f);
    EXPECT_EQ(opts->max_frames, 180u);
    EXPECT_EQ(opts->input_size, 384u);
    // 0.5 is exact in binary, so the float can be compared for equality.
    EXPECT_EQ(opts->score_threshold, 0.5f);
    EXPECT_EQ(opts->motion_probes, 24u);
    // A whole number is accepted for a floating point member.
    EXPECT_EQ(video::decode_frame_extract_opts({ { "samplesPerSecond", 2 } })->samples_per_second, 2.0f);
}

TEST(ModelLookup, the_resource_directory_comes_first)
{
    TempDir dir("pelmora-model-lookup");
    Paths::Roots roots;
    roots.resources = dir.path();
    Paths paths("test", roots);
    std::filesystem::create_directories(dir / "models");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // lookup.
    std::ofstream(dir / "models" / "rfdetr-nano.onnx") << "x";
    EXPECT_EQ(video::find_model_path(paths), dir / "models" / "rfdetr-nano.onnx");

    std::filesystem::remove(dir / "models" / "rfdetr-nano.onnx");
#if defined(PELMORA_DEVELOPMENT_LOOKUPS)
    // Development builds fall back to the working directory.
    EXPECT_EQ(video::find_model_path(paths), std::filesystem::path("models") / "rfdetr-nano.onnx");
#else
    // Without the fallback, the resource path is returned even though the file is gone, so a
    // result does not prove that the model exists.
    EXPECT_EQ(video::find_model_path(paths), dir / "models" / "rfdetr-nano.onnx");
    EXPECT_EQ(video::find_model_path(Paths()), std::filesystem::path());
#endif
}
