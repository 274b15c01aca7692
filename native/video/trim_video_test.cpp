/*
 * Calls the trim and transcode commands through a fake application and compares their answers, the
 * argument lists ffmpeg gets and the files left behind. The fixture builds the application in a
 * fresh folder. Tests of arguments and refusals install a shell script as ffmpeg, which records
 * its calls for calls() to read back. The tests with "real" in their names leave the script out,
 * so they need ffmpeg and ffprobe installed, and measure the videos written.
 */
#include "video/trim_video.hpp"

#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/child_process.hpp"
#include "shell/testing/fake_app.hpp"
#include "video/commands.hpp"
#include "video/test_support.hpp"

using namespace pelmora;
using namespace pelmora::shell;
using pelmora::video::testing::answer_in_time;
using pelmora::video::testing::fixture;
using pelmora::video::testing::make_hostile_inputs;
using pelmora::video::testing::PathOverride;
using pelmora::video::testing::TempDir;
using pelmora::video::testing::write_script;

namespace fs = std::filesystem;

namespace {

using Calls = std::vector<std::vector<std::string>>;

// A file that does not exist reads as an empty text, which lets calls() answer an empty list when
// the program never ran.
std::string read_text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names in a folder, sorted.
std::vector<std::string> listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no set order, so a comparison with a fixed list
    // needs the sort.
    std::sort(names.begin(), names.end());
    return names;
}

// The application as the release build grants it: the page reaches its own data folder and
// Downloads, and files the user picked.
struct VideoCommands : ::testing::Test {
    // Declared before `app`, which is built from its path. Members go in reverse order, so the
    // folder outlives the application.
    TempDir root { "pelmora-trim" };
    fakes::FakeApp app { root.path() };
    fs::path data;

    void SetUp() override
    {
        auto& authority = app.mutable_context().authority;
        // The assignment replaces the whole authority, so the scopes have to be set after it.
        authority = fakes::grant({ "trim_video", "transcode_video_for_compatibility" });
        // Downloads is in the scope for inputs, yet an output there is refused, as the check tests
        // below show.
        authority.global_scopes["fs"].allow = { Json("$APPDATA/**"), Json("$DOWNLOAD/**") };
        app.router().set_commands(CommandTable(video::commands()));
        data = app.paths().app_data().value();
        // listing() throws on a missing folder, so the data folder is made even for tests in which
        // nothing is written.
        fs::create_directories(data);
    }

    // A stand-in for ffmpeg beside the executable: it records each argument list, keeps a copy of
    // a concat list it is given, runs `extra` and then creates its output file (the last argument).
    void install_fake_ffmpeg(const std::string& extra = "")
    {
        // The script writes one argument a line and ends each call with "--". A call that starts
        // with "-f" is the join; its tenth argument is the list, copied because the command
        // removes it before answering. The empty loop leaves the last argument in `last`. `extra`
        // runs before the output is made, so an exit there skips that step. Doubled braces are how
        // fmt writes a single one, so the shell sees ${10}.
        write_script(root / "bin" / "ffmpeg",
            fmt::format(R"(for a; do printf '%s\n' "$a" >> '{0}/calls.txt'; done
printf -- '--\n' >> '{0}/calls.txt'
for last; do :; done
if [ "$1" = "-f" ]; then cp "${{10}}" '{0}/list-copy.txt'; fi
{1}
: > "$last")",
                root.path().string(), extra));
    }

    Calls calls() const
    {
        // One list is open from the start, and each "--" opens the next, so the one left open at
        // the end is dropped. Two recorded calls make three lists here and two in the answer.
        Calls recorded(1);
        std::istringstream lines(read_text(root / "calls.txt"));
        for (std::string line; std::getline(lines, line);) {
            if (line == "--")
                recorded.emplace_back();
            else
                recorded.back().push_back(line);
        }
        recorded.pop_back();
        return recorded;
    }

    // A video the user picked in a dialog, outside the application's folders.
    std::string picked_video()
    {
        auto video = root / "Videos" / "clip.mp4";
        fs::create_directories(video.parent_path());
        fs::copy_file(fixture("precheck/clips/two-pass-720p.mp4"), video, fs::copy_options::overwrite_existing);
        // The grant names the canonical path, while the test gets the path as it was built. The
        // two differ when the temporary directory is reached through a link.
        app.grant_picked_path(fs::canonical(video));
        return video.string();
    }

    // All six keys are required by the command, so a cut without an inner stretch still sends -1,
    // -1.
    Result<Json> trim(
        const std::string& input, const std::string& output, std::int64_t start, std::int64_t end, std::int64_t cut_start = -1, std::int64_t cut_end = -1)
    {
        return app.call("trim_video",
            { { "inputPath", input }, { "outputPath", output }, { "startMs", start }, { "endMs", end }, { "cutStartMs", cut_start }, { "cutEndMs", cut_end } });
    }
};

// "-ss" stands before the input, so ffmpeg seeks in it, and "-t" is a length, not an end: 1500 to
// 9000 gives "1.500" and "7.500".
std::vector<std::string> single_cut(const std::string& start, const std::string& input, const std::string& duration, const std::string& output)
{
    return { "-ss", start, LOCAL_VIDEO_INPUT, input, "-t", duration, "-c", "copy", "-avoid_negative_ts", "make_zero", "-movflags", "+faststart", "-y", output };
}

// Unlike single_cut() this has no "+faststart": a segment is only read again by the join, which
// sets the flag for the final file.
std::vector<std::string> segment_cut(const std::string& start, const std::string& input, const std::string& duration, const std::string& segment)
{
    return { "-ss", start, LOCAL_VIDEO_INPUT, input, "-t", duration, "-c", "copy", "-avoid_negative_ts", "make_zero", "-y", segment };
}

// The number in a temporary segment's name.
std::string stamp_of(const std::string& segment)
{
    auto name = fs::path(segment).filename().string();
    EXPECT_TRUE(name.starts_with("_trim_p1_") && name.ends_with(".mp4")) << name;
    // The prefix has nine characters and ".mp4" has four, so "_trim_p1_123.mp4" with its sixteen
    // leaves three, "123".
    return name.substr(9, name.size() - 9 - 4);
}

double probe_duration(const fs::path& video)
{
    // "nw=1" and "nk=1" strip the section marks and the key, so the output is a bare number for
    // atof(). The -1 for a probe that did not start lies outside the ranges the tests accept.
    auto probe = process::run({ "ffprobe", { "-v", "error", "-show_entries", "format=duration", "-of", "default=nw=1:nk=1", video.string() } });
    EXPECT_TRUE(probe && process::exited_successfully(probe->status)) << video;
    return probe ? std::atof(probe->out.c_str()) : -1;
}

}  // namespace

TEST_F(VideoCommands, a_cut_without_an_inner_stretch_is_one_stream_copy_pass)
{
    install_fake_ffmpeg();
    auto input = picked_video();
    // The answer is the text as given; ffmpeg gets the canonical path.
    const std::string output = (data / "." / "trim_1.mp4").string();
    struct Case {
        std::int64_t cut_start;
        std::int64_t cut_end;
    };
    // No stretch, an empty one, a reversed one and one that starts before the video.
    for (const auto& c : std::vector<Case> { { -1, -1 }, { 2000, 2000 }, { 5000, 3000 }, { -5, 3000 } }) {
        // The script appends to calls.txt, so the record of the case before has to go first.
        fs::remove(root / "calls.txt");
        auto answer = trim(input, output, 1500, 9000, c.cut_start, c.cut_end);
        ASSERT_TRUE(answer) << answer.error();
        EXPECT_EQ(*answer, Json(output));
        // A single list means a single pass, and its last argument is the output itself rather
        // than a segment.
        EXPECT_EQ(calls(), (Calls { single_cut("1.500", fs::canonical(input).string(), "7.500", (data / "trim_1.mp4").string()) })) << c.cut_start;
        EXPECT_EQ(listing(data), std::vector<std::string> { "trim_1.mp4" });
    }
}

TEST_F(VideoCommands, an_inner_cut_joins_two_segments_and_removes_them_with_the_list)
{
    install_fake_ffmpeg();
    auto input = fs::canonical(picked_video()).string();
    const auto output = (data / "trim_2.mp4").string();
    auto answer = trim(input, output, 0, 10000, 3000, 4000);
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(*answer, Json(output));

    auto recorded = calls();
    ASSERT_EQ(recorded.size(), 3u);
    // The number depends on the clock, so it is read from the first call and then expected in the
    // other names.
    auto n = stamp_of(recorded[0].back());
    auto p1 = (data / ("_trim_p1_" + n + ".mp4")).string();
    auto p2 = (data / ("_trim_p2_" + n + ".mp4")).string();
    auto list = (data / ("_trim_list_" + n + ".txt")).string();
    EXPECT_EQ(recorded[0], segment_cut("0.000", input, "3.000", p1));
    EXPECT_EQ(recorded[1], segment_cut("4.000", input, "6.000", p2));
    // The concat demuxer stands first in the format list because the list file is itself an input,
    // followed by the formats of the segments it names. With "-safe 1" the demuxer accepts plain
    // relative names only.
    EXPECT_EQ(recorded[2],
        (std::vector<std::string> { "-f", "concat", "-safe", "1", "-protocol_whitelist", "file", "-format_whitelist",
            "concat,mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi", "-i", list, "-c", "copy", "-movflags", "+faststart", "-y", output }));
    // The list itself is gone by now, so the script's copy is read.
    EXPECT_EQ(read_text(root / "list-copy.txt"), "file '_trim_p1_" + n + ".mp4'\nfile '_trim_p2_" + n + ".mp4'");
    EXPECT_EQ(listing(data), std::vector<std::string> { "trim_2.mp4" });
}

TEST_F(VideoCommands, a_folder_named_its_leaves_the_list_lines_plain)
{
    install_fake_ffmpeg();
    auto input = picked_video();
    fs::create_directories(data / "it's");
    auto answer = trim(input, (data / "it's" / "trim.mp4").string(), 0, 10000, 3000, 4000);
    ASSERT_TRUE(answer) << answer.error();
    auto n = stamp_of(calls()[0].back());
    // The quote is in the folder's name alone, and the folder is not written into the list, so no
    // line holds an escaped quote.
    EXPECT_EQ(read_text(root / "list-copy.txt"), "file '_trim_p1_" + n + ".mp4'\nfile '_trim_p2_" + n + ".mp4'");
}

TEST_F(VideoCommands, a_failing_second_segment_reports_the_tail_and_leaves_no_temporary_file)
{
    // Only the call whose last argument is the second segment fails. It creates its file first, so
    // there is a half-made segment to remove besides the finished one.
    install_fake_ffmpeg(R"(case "$last" in *_trim_p2_*) : > "$last"; printf 'l1\nl2\nl3\r\nl4\nl5\nl6\nl7' >&2; exit 1;; esac)");
    auto input = picked_video();
    auto answer = trim(input, (data / "trim_3.mp4").string(), 0, 10000, 3000, 4000);
    ASSERT_FALSE(answer);
    // Of the seven lines l1 and l2 fall away. The "\r" after l3 goes with its line end, and l7
    // counts although no line end follows it.
    EXPECT_EQ(answer.error(), "ffmpeg error: l3\nl4\nl5\nl6\nl7");
    // The join never ran, and neither segment nor a list is left.
    EXPECT_EQ(calls().size(), 2u);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(listing(data).empty()) << listing(data).front();
}

TEST_F(VideoCommands, a_missing_program_fails_with_the_full_not_found_text)
{
    // No script is installed, and PATH names a folder that does not exist, so the search for the
    // program finds nothing.
    PathOverride path((root / "no-programs").string());
    auto answer = trim(picked_video(), (data / "trim.mp4").string(), 0, 1000);
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(),
        "ffmpeg not found. To enable video editing on desktop, place a static ffmpeg binary in <app>/binaries/ffmpeg (bundled) or install ffmpeg and "
        "add it to PATH.");
}

TEST_F(VideoCommands, trim_checks_run_in_order_before_ffmpeg_or_any_file)
{
    // The script is here so that a run of ffmpeg would leave a calls.txt, whose absence is checked
    // at the end.
    install_fake_ffmpeg();
    const auto input = picked_video();
    const auto output = (data / "trim.mp4").string();
    fs::create_directories(root / "elsewhere");
    std::ofstream(root / "elsewhere" / "clip.mp4") << "x";
    // This link lies in the data folder but leads out of it, so a check of the path's text alone
    // would accept what is reached through it.
    fs::create_directory_symlink(root / "elsewhere", data / "link");
    const auto invalid = [](const std::string& key, const std::string& cause) { return "invalid args `" + key + "` for command `trim_video`: " + cause; };
    const auto outside = [](const std::string& path) { return "video output path must lie in the application data directory: " + path; };
    const Json base = { { "inputPath", input }, { "outputPath", output }, { "startMs", 0 }, { "endMs", 1000 }, { "cutStartMs", -1 }, { "cutEndMs", -1 } };
    // Starts from a request that would pass and changes only the keys given: null takes a key out,
    // another value replaces or adds it. A refusal can then come only from the change.
    const auto with = [&](Json changes) {
        Json args = base;
        for (auto& [key, value] : changes.items()) {
            if (value.is_null())
                args.erase(key);
            else
                args[key] = value;
        }
        return args;
    };
    struct Case {
        Json args;
        std::string error;
    };
    // Cases with two faults show the order of the checks: an empty input with an empty range is
    // refused for the input. An empty output is "Invalid output path" only with an inner stretch,
    // which needs the output's folder; without one it goes on to the path rules and fails as not
    // absolute.
    for (const auto& c : std::vector<Case> {
             { with({ { "startMs", 1.5 } }), invalid("startMs", "invalid type: floating point `1.5`, expected i64") },
             { with({ { "cutEndMs", nullptr } }), invalid("cutEndMs", "command trim_video missing required key cutEndMs") },
             { with({ { "inputPath", "" }, { "endMs", 0 } }), "No input path provided" },
             { with({ { "endMs", 0 } }), "end_ms must be greater than start_ms" },
             { with({ { "startMs", 2000 } }), "end_ms must be greater than start_ms" },
             { with({ { "outputPath", "" }, { "cutStartMs", 200 }, { "cutEndMs", 300 } }), "Invalid output path" },
             { with({ { "outputPath", "/" }, { "cutStartMs", 200 }, { "cutEndMs", 300 } }), "Invalid output path" },
             { with({ { "outputPath", "" } }), "video path must be absolute: " },
             { with({ { "outputPath", "data/trim.mp4" }, { "cutStartMs", 200 }, { "cutEndMs", 300 } }), "video path must be absolute: data/trim.mp4" },
             { with({ { "inputPath", "-i" } }), "video path must be absolute: -i" },
             { with({ { "inputPath", input + "\n" } }), "video path must not contain control characters" },
             { with({ { "inputPath", (root / "elsewhere" / "clip.mp4").string() } }),
                 "video path not allowed by the file-system scope: " + (root / "elsewhere" / "clip.mp4").string() },
             { with({ { "inputPath", (data / "link" / "clip.mp4").string() } }),
                 "video path not allowed by the file-system scope: " + (data / "link" / "clip.mp4").string() },
             { with({ { "outputPath", (root / "home" / "Downloads" / "trim.mp4").string() } }), outside((root / "home" / "Downloads" / "trim.mp4").string()) },
             { with({ { "outputPath", (data / "link" / "trim.mp4").string() }, { "cutStartMs", 200 }, { "cutEndMs", 300 } }),
                 outside((data / "link" / "trim.mp4").string()) },
             { with({ { "outputPath", (data / "a\rb" / "trim.mp4").string() }, { "cutStartMs", 200 }, { "cutEndMs", 300 } }),
                 "video path must not contain control characters" },
         }) {
        auto answer = app.call("trim_video", c.args);
        ASSERT_FALSE(answer) << c.args.dump();
        EXPECT_EQ(answer.error(), c.error) << c.args.dump();
    }
    // No refused request started the program, and the listings show that none left a file in the
    // data folder or behind the link.
    EXPECT_FALSE(fs::exists(root / "calls.txt"));
    EXPECT_EQ(listing(data), std::vector<std::string> { "link" });
    EXPECT_EQ(listing(root / "elsewhere"), std::vector<std::string> { "clip.mp4" });
}

TEST_F(VideoCommands, transcode_checks_run_in_order_before_ffmpeg_or_any_file)
{
    install_fake_ffmpeg();
    const auto input = (data / "clip.mp4").string();
    fs::copy_file(fixture("clips/odd-size.mp4"), input);
    // A hard link has no target to resolve, so the two paths stay different texts and only the
    // comparison of the files on disk finds them to be one.
    fs::create_hard_link(input, data / "hard-link.mp4");
    const std::string same = "Compatibility output must differ from the input";
    struct Case {
        std::string input;
        std::string output;
        std::string error;
    };
    // The folder "sub" is never made, so the path through ".." cannot be looked up as it stands;
    // it has to be reduced to clip.mp4 before the comparison finds the input.
    for (const auto& c : std::vector<Case> {
             { "", "", "Input and output paths are required" },
             { input, "", "Input and output paths are required" },
             { "", (data / "out.mp4").string(), "Input and output paths are required" },
             // Refused before ffmpeg is looked for, and before the paths' own rules.
             { "relative.mp4", "relative.mp4", same },
             { input, input, same },
             // Two texts that name one file.
             { input, (data / "sub" / ".." / "clip.mp4").string(), same },
             { (data / "." / "clip.mp4").string(), input, same },
             { input, (data / "hard-link.mp4").string(), same },
             // A relative and an absolute form pass the first check and meet the path rules.
             { "data/clip.mp4", input, "video path must be absolute: data/clip.mp4" },
             { input, "data/out.mp4", "video path must be absolute: data/out.mp4" },
             { input, (root / "home" / "Downloads" / "out.mp4").string(),
                 "video output path must lie in the application data directory: " + (root / "home" / "Downloads" / "out.mp4").string() },
             { input, (data / "out\n.mp4").string(), "video path must not contain control characters" },
         }) {
        auto answer = app.call("transcode_video_for_compatibility", { { "inputPath", c.input }, { "outputPath", c.output } });
        ASSERT_FALSE(answer) << c.input << " " << c.output;
        EXPECT_EQ(answer.error(), c.error) << c.input << " " << c.output;
    }
    // The input is decoded first and is present, so the error names the second key.
    auto missing = app.call("transcode_video_for_compatibility", { { "inputPath", input } });
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(),
        "invalid args `outputPath` for command `transcode_video_for_compatibility`: command transcode_video_for_compatibility missing required key outputPath");
    EXPECT_FALSE(fs::exists(root / "calls.txt"));
    EXPECT_EQ(listing(data), (std::vector<std::string> { "clip.mp4", "hard-link.mp4" }));
}

TEST_F(VideoCommands, transcode_passes_its_thirty_four_arguments)
{
    install_fake_ffmpeg();
    auto input = picked_video();
    const auto output = (data / "video_compat_1.mp4").string();
    auto answer = app.call("transcode_video_for_compatibility", { { "inputPath", input }, { "outputPath", output } });
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(*answer, Json(output));
    // LOCAL_VIDEO_INPUT stands for five of the arguments. The scale filter rounds each side down
    // to an even number, 161 to 160, because 4:2:0 frames from libx264 need even sides.
    // "-map_metadata -1" drops the tags, and "-an", "-sn" and "-dn" leave out sound, subtitles and
    // data.
    EXPECT_EQ(calls(),
        (Calls { { "-hide_banner", "-loglevel", "warning", "-fflags", "+genpts", LOCAL_VIDEO_INPUT, fs::canonical(input).string(), "-map", "0:v:0", "-c:v",
            "libx264", "-preset", "veryfast", "-crf", "20", "-vf", "scale=trunc(iw/2)*2:trunc(ih/2)*2:in_range=auto:out_range=tv,format=yuv420p", "-fps_mode",
            "cfr", "-avoid_negative_ts", "make_zero", "-movflags", "+faststart", "-map_metadata", "-1", "-an", "-sn", "-dn", "-y", output } }));
}

// With the real program. The clip has a key frame every second, and stream copy starts each piece
// at the key frame at or before its start: a piece may run up to one interval longer than asked.
TEST_F(VideoCommands, real_cuts_keep_the_asked_length_within_one_key_frame_interval_per_piece)
{
    auto input = picked_video();
    struct Case {
        std::int64_t start, end, cut_start, cut_end;
        // The kept length in seconds. In the last case the range is 10800 ms and the inner stretch
        // 1700 ms, which leaves 9100 ms.
        double asked;
        int pieces;
    };
    int index = 0;
    for (const auto& c : std::vector<Case> {
             { 1500, 9000, -1, -1, 7.5, 1 },
             { 0, 10000, 3000, 4000, 9.0, 2 },
             { 1500, 12300, 4500, 6200, 9.1, 2 },
         }) {
        // The quote in the folder's name takes the real concat demuxer through the same case as
        // the script above.
        auto output = data / "it's" / fmt::format("trim_{}.mp4", index++);
        fs::create_directories(output.parent_path());
        auto answer = trim(input, output.string(), c.start, c.end, c.cut_start, c.cut_end);
        ASSERT_TRUE(answer) << answer.error();
        auto duration = probe_duration(output);
        // Each piece may add up to one second in front, so the last case passes from 9.05 to just
        // under 11.1 seconds.
        EXPECT_GE(duration, c.asked - 0.05) << output;
        EXPECT_LT(duration, c.asked + c.pieces * 1.0) << output;
    }
    EXPECT_EQ(listing(data / "it's"), (std::vector<std::string> { "trim_0.mp4", "trim_1.mp4", "trim_2.mp4" }));
}

TEST_F(VideoCommands, a_real_cut_reads_only_a_regular_video_file)
{
    // The folder lies in the application's data, which the scope allows, and the link leads to the
    // picked video, which has a grant. What is refused here is therefore refused for what the file
    // is, not for where it lies.
    const auto inputs = make_hostile_inputs(data / "media", picked_video());
    // The device scope admits /dev/zero.
    app.grant_picked_path("/dev/zero");
    struct Case {
        fs::path path;
        std::string error;  // a whole text, a prefix ending in ": " for ffmpeg's own words, or empty for a cut
    };
    int index = 0;
    for (const auto& c : std::vector<Case> {
             { inputs.playlist, "ffmpeg error: " },
             { inputs.concat_list, "ffmpeg error: " },
             { "/dev/zero", "video path is not a regular file: /dev/zero" },
             { inputs.fifo, "video path is not a regular file: " + inputs.fifo.string() },
             { inputs.link, "" },
         }) {
        SCOPED_TRACE(c.path.string());
        const auto output = data / fmt::format("cut_{}.mp4", index++);
        // The command runs on a thread of its own, so a reader stuck on the FIFO fails this case
        // instead of hanging the whole run. The answer is an optional around the command's result:
        // empty means too late, and *answer is the outcome.
        auto answer = answer_in_time([&] { return trim(c.path.string(), output.string(), 0, 2000); }, inputs.fifo);
        ASSERT_TRUE(answer) << "no answer within the time limit";
        if (c.error.empty()) {
            ASSERT_TRUE(*answer) << answer->error();
            // The tolerance is the one-second key frame interval and 0.05 seconds more.
            EXPECT_NEAR(probe_duration(output), 2.0, 1.05);
            continue;
        }
        ASSERT_FALSE(*answer);
        // For a prefix the rest of the text comes from ffmpeg and must name the whitelist;
        // otherwise a failure for some other reason, such as a damaged file, would pass as well.
        if (c.error.ends_with(": "))
            EXPECT_TRUE(answer->error().starts_with(c.error) && answer->error().find("Format not on whitelist") != std::string::npos) << answer->error();
        else
            EXPECT_EQ(answer->error(), c.error);
        EXPECT_FALSE(fs::exists(output));
    }
}

TEST_F(VideoCommands, two_real_cuts_into_one_folder_at_once_keep_their_own_segments)
{
    auto input = picked_video();
    // Each call gets its own thread, so the two cuts can overlap and take their numbers within the
    // same millisecond.
    auto first = std::async(std::launch::async, [&] { return trim(input, (data / "a.mp4").string(), 0, 10000, 3000, 4000); });
    auto second = std::async(std::launch::async, [&] { return trim(input, (data / "b.mp4").string(), 2000, 14000, 5000, 11000); });
    auto a = first.get();
    auto b = second.get();
    ASSERT_TRUE(a) << a.error();
    ASSERT_TRUE(b) << b.error();
    // Both cuts are key-frame aligned, so the lengths are exact: a segment of the other cut would
    // change them.
    EXPECT_NEAR(probe_duration(data / "a.mp4"), 9.0, 0.05);
    // The second range is 12000 ms long and loses 6000 ms; the first one is 10000 ms long and
    // loses 1000 ms.
    EXPECT_NEAR(probe_duration(data / "b.mp4"), 6.0, 0.05);
    EXPECT_EQ(listing(data), (std::vector<std::string> { "a.mp4", "b.mp4" }));
}

TEST_F(VideoCommands, a_real_transcode_makes_an_even_sized_4_2_0_h264_copy_without_audio)
{
    // An odd-sized 4:4:4 clip with sound and a title.
    auto input = data / "odd.mkv";
    // 4:4:4 keeps full colour for each pixel, so libx264 accepts odd sides here. The sound and the
    // title are put in so that their absence from the copy proves something.
    auto made = process::run({ "ffmpeg",
        { "-v", "error", "-f", "lavfi", "-i", "testsrc=size=161x97:rate=10:duration=1", "-f", "lavfi", "-i", "sine=duration=1", "-c:v", "libx264", "-pix_fmt",
            "yuv444p", "-c:a", "aac", "-metadata", "title=kept nowhere", "-y", input.string() } });
    // `made` also holds a value when ffmpeg ran and failed, and then its error output is shown;
    // without a value the program did not run, and the reason comes from the error.
    ASSERT_TRUE(made && process::exited_successfully(made->status)) << (made ? made->err : made.error().message());

    auto output = data / "video_compat_1.mp4";
    auto answer = app.call("transcode_video_for_compatibility", { { "inputPath", input.string() }, { "outputPath", output.string() } });
    ASSERT_TRUE(answer) << answer.error();
    // One stream, the video, and an empty line where a title would stand.
    auto probe = process::run({ "ffprobe",
        { "-v", "error", "-show_entries", "stream=codec_type,codec_name,pix_fmt,width,height:format_tags=title", "-of", "compact=p=0", output.string() } });
    ASSERT_TRUE(probe && process::exited_successfully(probe->status));
    // 161 by 97 comes out as 160 by 96. A sound stream would add a line of its own.
    EXPECT_EQ(probe->out, "codec_name=h264|codec_type=video|width=160|height=96|pix_fmt=yuv420p\n\n");
}
