/*
 * Checks the path rules against real files, folders and links in temporary directories, since
 * resolving links needs a file system. The first test covers the shape of an input path, the
 * second the confinement of output paths to the data directory.
 */
#include "video/ffmpeg_paths.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "shell/testing/fake_app.hpp"
#include "video/test_support.hpp"

using namespace pelmora;
using pelmora::video::testing::TempDir;

// The expected paths are not canonicalised themselves, so the comparisons hold only while the
// temporary directory's own path contains no link.
TEST(VideoPaths, paths_for_ffmpeg_are_absolute_and_canonical)
{
    TempDir dir("pelmora-paths");
    std::ofstream(dir / "clip.mp4") << "x";
    std::filesystem::create_symlink(dir / "clip.mp4", dir / "link.mp4");
    EXPECT_EQ(video::ffmpeg_input_path((dir / "link.mp4").string()).value(), (dir / "clip.mp4").string());
    // "sub" is never created: the ".." after it has to be resolved although the folder is missing.
    EXPECT_EQ(video::ffmpeg_input_path((dir / "sub" / ".." / "clip.mp4").string()).value(), (dir / "clip.mp4").string());
    // A missing file keeps its normalised path: ffmpeg reports it.
    EXPECT_EQ(video::ffmpeg_input_path((dir / "missing.mp4").string()).value(), (dir / "missing.mp4").string());
    EXPECT_FALSE(video::ffmpeg_input_path("./clip.mp4"));
    EXPECT_FALSE(video::ffmpeg_input_path("/tmp/clip\x7f.mp4"));

    // A link whose target holds a control character is refused too.
    std::ofstream(dir / "bad\tname.mp4") << "x";
    // The link's own name passes the first check for control characters; only the second one, on
    // the resolved path, can refuse it.
    std::filesystem::create_symlink(dir / "bad\tname.mp4", dir / "innocent.mp4");
    auto refused = video::ffmpeg_input_path((dir / "innocent.mp4").string());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "video path must not contain control characters");
}

TEST(VideoPaths, ffmpeg_writes_only_below_the_application_data_directory)
{
    TempDir root("pelmora-output-paths");
    shell::fakes::FakeApp app(root.path());
    const auto data = app.paths().app_data().value();
    std::filesystem::create_directories(data / "clips");
    std::filesystem::create_directories(root / "elsewhere");
    // Lies inside the data directory by name but leads out of it, so a check of the unresolved
    // path would accept it.
    std::filesystem::create_directory_symlink(root / "elsewhere", data / "out-link");
    // A sibling whose name begins with the folder's name is not inside it.
    std::filesystem::create_directories(data.string() + "-other");

    const std::string outside_text = "video output path must lie in the application data directory: ";
    struct Case {
        std::string path;
        std::string answer;  // the path ffmpeg gets, or the refusal
    };
    // The data directory itself is relative to itself as "." and is refused, while the "-other"
    // sibling starts with ".." and is refused too. "new-folder" does not exist yet and is still
    // accepted. Refusals repeat the path as given, not its resolved form.
    for (const auto& c : std::vector<Case> {
             { (data / "trim_1.mp4").string(), (data / "trim_1.mp4").string() },
             { (data / "clips" / ".." / "trim_2.mp4").string(), (data / "trim_2.mp4").string() },
             { (data / "new-folder" / "trim_3.mp4").string(), (data / "new-folder" / "trim_3.mp4").string() },
             { data.string(), outside_text + data.string() },
             { (data / "..").string(), outside_text + (data / "..").string() },
             { (data / ".." / "trim.mp4").string(), outside_text + (data / ".." / "trim.mp4").string() },
             { (data / "out-link" / "trim.mp4").string(), outside_text + (data / "out-link" / "trim.mp4").string() },
             { data.string() + "-other/trim.mp4", outside_text + data.string() + "-other/trim.mp4" },
             { (root / "home" / "Downloads" / "trim.mp4").string(), outside_text + (root / "home" / "Downloads" / "trim.mp4").string() },
             { "trim.mp4", "video path must be absolute: trim.mp4" },
             { (data / "a\nb.mp4").string(), "video path must not contain control characters" },
         }) {
        auto checked = video::app_data_output_path(app.paths(), c.path);
        // Folds path and refusal into one string, so a wrongly accepted path fails the comparison
        // as well.
        EXPECT_EQ(checked ? *checked : checked.error(), c.answer) << c.path;
    }

    // Without a home there is no data directory, and nothing may be written.
    auto nowhere = video::app_data_output_path(shell::Paths(), (data / "trim.mp4").string());
    // Stops here on an unexpected success, because error() may only be read from a failed result.
    ASSERT_FALSE(nowhere);
    EXPECT_EQ(nowhere.error(), outside_text + (data / "trim.mp4").string());
}
