/*
 * Exercises the frames cache from end to end: a loopback server delivers the video, the extraction
 * coroutine runs on a real runtime, and the tests inspect the folder left on disk. The fixture
 * shares one server, one set of key locks and one fixed time, and tests replace the server's
 * handler to provoke failures. The request count shows whether an answer came from the cache or
 * from a download. Separate tests cover the address policy, the record's format and the command
 * that checks arguments before extraction.
 */
#include "video/frame_extraction.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <future>

#include <asio/co_spawn.hpp>
#include <asio/use_future.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/http/testing/loopback_server.hpp"
#include "shell/testing/fake_app.hpp"
#include "shell/testing/temp_folder.hpp"
#include "video/commands.hpp"
#include "video/test_support.hpp"

using namespace pelmora;
using namespace pelmora::video;
using http::loopback::LoopbackServer;
using http::loopback::RecordedRequest;
using http::loopback::Reply;
using pelmora::shell::fakes::file_text;
using pelmora::video::testing::fixture;
using pelmora::video::testing::TempDir;
using pelmora::video::testing::write_script;
namespace fs = std::filesystem;
using std::chrono::system_clock;
using namespace std::chrono_literals;

namespace {

// Creates missing parent folders and replaces an existing file, so tests can set up nested entries
// in one call.
void put(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The file clock may have another epoch than the system clock, hence the conversion. A negative
// age dates the entry in the future. Links are followed, so a link's own time has to be set
// another way.
void date_back(const fs::path& path, system_clock::time_point now, std::chrono::hours age)
{
    fs::last_write_time(path, std::chrono::file_clock::from_sys(now - age));
}

// Members are built in this order and destroyed in reverse: the server's handler reads clip
// through this, so clip is declared first and outlives the server.
struct FrameExtraction : ::testing::Test {
    TempDir dir { "pelmora-frames" };
    fs::path root = dir / "pose-frames";
    shell::Runtime runtime { 2, 2 };
    FrameKeyLocks locks;
    const std::string clip = file_text(fixture("clips/two-pass.mp4"));
    // Taken once, so the jobs and the dates set on folders are measured from the same instant.
    const system_clock::time_point now = system_clock::now();
    LoopbackServer server { [this](const RecordedRequest&) { return Reply { 200, { { "Content-Type", "video/mp4" } }, clip }; } };

    // Development is on because the server speaks plain http on the loopback, which is refused
    // otherwise. The bare program name leaves ffmpeg to be found on PATH.
    FrameJob job(const std::string& key, const std::string& path = "/clip.mp4")
    {
        return FrameJob { root, key, server.url(path), "ffmpeg", DownloadLimits {}, true, now };
    }

    // Blocks the test thread until the coroutine has finished, so the runtime's own threads have
    // to drive it.
    Result<ExtractedFrames> run(FrameJob job) { return asio::co_spawn(runtime.io(), extract_frames(runtime, locks, std::move(job)), asio::use_future).get(); }

    // An unexpected success becomes the text "succeeded", which then shows up in the failed
    // comparison.
    std::string failure(FrameJob job)
    {
        auto answer = run(std::move(job));
        return answer ? "succeeded" : answer.error();
    }
};

}  // namespace

TEST_F(FrameExtraction, a_downloaded_video_becomes_numbered_frames_and_a_record)
{
    auto frames = run(job("a1-v2"));
    ASSERT_TRUE(frames) << frames.error();
    const fs::path folder = root / "a1-v2";
    EXPECT_EQ(frames->dir, folder);
    EXPECT_EQ(frames->count, 40u);
    // Comparing the dumped text also pins the order of the two members.
    EXPECT_EQ(frames_answer(*frames).dump(), fmt::format(R"({{"dir":"{}","count":40}})", folder.string()));
    EXPECT_TRUE(fs::is_regular_file(folder / "000001.jpg"));
    EXPECT_TRUE(fs::is_regular_file(folder / "000040.jpg"));
    // Together with frame 40 above, this shows that the reported count matches the last number on
    // disk.
    EXPECT_FALSE(fs::exists(folder / "000041.jpg"));
    EXPECT_FALSE(fs::exists(folder / "video.mp4"));
    EXPECT_EQ(file_text(folder / "frames.json"), R"({"count":40})");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/clip.mp4");

    // The next call is served from the folder.
    auto again = run(job("a1-v2"));
    ASSERT_TRUE(again) << again.error();
    EXPECT_EQ(again->count, 40u);
    // Still the one request of the first call, so the second answer came from the record.
    EXPECT_EQ(server.request_count(), 1u);
}

TEST_F(FrameExtraction, a_status_outside_success_fails_with_its_reason_phrase)
{
    // The phrase follows from the status; 599 has no registered phrase and gets the placeholder
    // text.
    for (const auto& [status, text] : std::vector<std::pair<int, std::string>> {
             { 404, "Video download failed: HTTP 404 Not Found" },
             { 503, "Video download failed: HTTP 503 Service Unavailable" },
             { 599, "Video download failed: HTTP 599 <unknown status code>" },
         }) {
        server.set_handler([status = status](const RecordedRequest&) { return Reply { status, {}, "no such video" }; });
        // The same key serves every round: a failed round leaves a folder without a record, so the
        // next one misses and starts over.
        EXPECT_EQ(failure(job("k")), text);
        EXPECT_TRUE(fs::is_directory(root / "k"));
        EXPECT_FALSE(fs::exists(root / "k" / "video.mp4")) << status;
        EXPECT_FALSE(fs::exists(root / "k" / "frames.json")) << status;
    }
}

TEST_F(FrameExtraction, a_video_past_the_cap_is_refused)
{
    // Announced: refused at the head, before anything is stored.
    server.set_handler([](const RecordedRequest&) { return Reply { 200, { { "Content-Length", "524288001" } }, "" }; });
    // The announced length is 500 * 1024 * 1024 + 1 = 524288001, one byte past the default cap.
    EXPECT_EQ(failure(job("announced")), "Video download failed: the video is larger than 500 MiB");
    EXPECT_FALSE(fs::exists(root / "announced" / "video.mp4"));

    // Streamed without a length: cut off once the cap is passed.
    const std::string body(1024 * 1024 + 1, 'v');
    std::string chunked;
    for (std::size_t at = 0; at < body.size(); at += 65536) {
        auto piece = body.substr(at, 65536);
        // Each chunk is its length in hex, a line break, the bytes and another line break. The
        // 1048577 bytes make 16 pieces of 65536, written as 10000, and a last one of a single
        // byte.
        chunked += fmt::format("{:x}\r\n{}\r\n", piece.size(), piece);
    }
    // The empty chunk ends the body properly, so the failure comes from the cap and not from a
    // broken stream.
    chunked += "0\r\n\r\n";
    server.set_handler([&](const RecordedRequest&) { return Reply { 200, { { "Transfer-Encoding", "chunked" } }, chunked }; });
    auto small = job("streamed");
    small.limits.max_mib = 1;
    EXPECT_EQ(failure(small), "Video download failed: the video is larger than 1 MiB");
    // What was stored before the cut stays on disk, but never more than the cap of 1 MiB.
    EXPECT_LE(fs::file_size(root / "streamed" / "video.mp4"), 1024u * 1024u);
    EXPECT_FALSE(fs::exists(root / "streamed" / "frames.json"));
}

TEST_F(FrameExtraction, a_stalled_download_ends_at_the_idle_limit)
{
    server.set_handler([](const RecordedRequest&) { return Reply { 200, {}, "", Reply::Action::Stall }; });
    auto stalled = job("stalled");
    // A short limit keeps the test quick, and its value returns in the message, which ties the
    // failure to this limit.
    stalled.limits.idle = 300ms;
    EXPECT_EQ(failure(stalled), "Video download failed: No data transferred for 300 ms");
}

TEST_F(FrameExtraction, addresses_outside_the_policy_are_never_fetched)
{
    auto release = job("release");
    release.development = false;
    EXPECT_EQ(failure(release), fmt::format("Video download failed: URL not allowed: {}", server.url("/clip.mp4")));
    // The address is refused before any connection is made.
    EXPECT_EQ(server.request_count(), 0u);

    // A redirect leaves the loopback for plain http elsewhere.
    server.set_handler([](const RecordedRequest&) { return Reply { 302, { { "Location", "http://videos.example/clip.mp4" } }, "" }; });
    // The first address is allowed, so this refusal shows that a redirect's target is checked as
    // well.
    EXPECT_EQ(failure(job("redirected")), "Video download failed: URL not allowed: http://videos.example/clip.mp4");
}

TEST(VideoUrlPolicy, https_anywhere_and_plain_http_only_to_loopback_in_development)
{
    struct Case {
        std::string url;
        bool development;
        bool allowed;
    };
    for (const auto& c : std::vector<Case> {
             { "https://files.example/v.mp4?sig=1", false, true },
             { "HTTPS://files.example/v.mp4", false, true },
             { "http://files.example/v.mp4", false, false },
             { "http://files.example/v.mp4", true, false },
             { "http://127.0.0.1:7071/api/files/v.mp4", false, false },
             { "http://127.0.0.1:7071/api/files/v.mp4", true, true },
             { "http://127.1.2.3/v.mp4", true, true },
             { "http://localhost:7071/v.mp4", true, true },
             { "http://[::1]:7071/v.mp4", true, true },
             { "http://128.0.0.1/v.mp4", true, false },
             { "http://127.0.0.1.example/v.mp4", true, false },
             { "file:///etc/passwd", true, false },
             { "ftp://127.0.0.1/v.mp4", true, false },
             { "not a url", true, false },
         }) {
        EXPECT_EQ(video_url_allowed(c.url, c.development), c.allowed) << c.url << " development " << c.development;
    }
}

TEST_F(FrameExtraction, only_stale_folders_of_other_keys_are_swept_and_only_on_a_miss)
{
    // Six and eight days lie on either side of the seven-day limit; the third folder gets a date
    // ahead of now.
    for (const auto* name : { "six-days", "eight-days", "future" })
        put(root / name / "000001.jpg", "x");
    // Gets the same age as the folder that is swept, so it survives only because it is a plain
    // file.
    put(root / "stale-file", "x");
    put(dir / "outside" / "kept.txt", "kept");
    fs::create_directory_symlink(dir / "outside", root / "stale-link");
    put(root / "cached" / "frames.json", R"({"count":5})");
    // Dates are set after the contents, since creating a file in a folder renews the folder's own
    // modification time.
    date_back(root / "six-days", now, 6 * 24h);
    date_back(root / "eight-days", now, 8 * 24h);
    date_back(root / "future", now, -24h);
    date_back(root / "stale-file", now, 8 * 24h);
    // The link's own time counts; its target is left as it is.
    timespec times[2] = { { 0, UTIME_OMIT }, { system_clock::to_time_t(now - 8 * 24h), 0 } };
    // AT_SYMLINK_NOFOLLOW dates the link and not its target, and UTIME_OMIT leaves the access time
    // alone.
    ASSERT_EQ(::utimensat(AT_FDCWD, (root / "stale-link").c_str(), times, AT_SYMLINK_NOFOLLOW), 0);

    // A cache hit sweeps nothing.
    auto hit = run(job("cached"));
    ASSERT_TRUE(hit) << hit.error();
    EXPECT_EQ(hit->count, 5u);
    EXPECT_TRUE(fs::exists(root / "eight-days"));
    EXPECT_EQ(server.request_count(), 0u);

    // A key without a folder misses, so this call sweeps before it downloads.
    auto miss = run(job("fresh"));
    ASSERT_TRUE(miss) << miss.error();
    EXPECT_TRUE(fs::exists(root / "six-days" / "000001.jpg"));
    EXPECT_FALSE(fs::exists(root / "eight-days"));
    EXPECT_TRUE(fs::exists(root / "future"));
    EXPECT_TRUE(fs::exists(root / "stale-file"));
    // Looks at the link itself, since a plain exists would follow it and answer for the target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "stale-link")));
    EXPECT_EQ(file_text(dir / "outside" / "kept.txt"), "kept");
    // This folder was made moments ago, so the sweep passes it over although its key is not the
    // one asked for.
    EXPECT_TRUE(fs::exists(root / "cached" / "frames.json"));
}

TEST_F(FrameExtraction, two_calls_for_one_key_make_one_download)
{
    // The body comes slowly, so the second call arrives while the first is downloading.
    server.set_handler([this](const RecordedRequest&) {
        Reply reply { 200, { { "Content-Length", std::to_string(clip.size()) } }, "" };
        // The pause of 400 ms between the two parts holds the first download open long enough for
        // the second call to start.
        reply.chunks = { clip.substr(0, 100), clip.substr(100) };
        reply.chunk_pause = 400ms;
        return reply;
    });
    auto first = asio::co_spawn(runtime.io(), extract_frames(runtime, locks, job("same")), asio::use_future);
    // Once its request has arrived, the first call already holds the key's turn, so the second
    // cannot overtake it.
    ASSERT_TRUE(server.wait_for_requests(1));
    auto second = asio::co_spawn(runtime.io(), extract_frames(runtime, locks, job("same")), asio::use_future);
    auto a = first.get();
    auto b = second.get();
    ASSERT_TRUE(a) << a.error();
    ASSERT_TRUE(b) << b.error();
    EXPECT_EQ(a->count, 40u);
    EXPECT_EQ(b->count, 40u);
    // The second call waited for its turn and then read the record the first had written.
    EXPECT_EQ(server.request_count(), 1u);
    EXPECT_TRUE(fs::exists(root / "same" / "000040.jpg"));
}

TEST(FrameCacheRule, only_a_non_negative_integer_count_marks_a_complete_folder)
{
    TempDir dir("pelmora-frames-cache");
    EXPECT_EQ(cached_frame_count(dir.path()), std::nullopt);
    // Zero counts as complete and other members are ignored. 5.0 is rejected because the parser
    // keeps it as a fraction, and a stray 0xFF byte spoils the record although its count is fine.
    for (const auto& [text, count] : std::vector<std::pair<std::string, std::optional<std::uint64_t>>> {
             { R"({"count":5})", 5 },
             { R"( {"count":0,"other":true} )", 0 },
             { R"({"count":"5"})", std::nullopt },
             { R"({"count":5.5})", std::nullopt },
             { R"({"count":5.0})", std::nullopt },
             { R"({"count":-1})", std::nullopt },
             { R"({"frames":5})", std::nullopt },
             { "[5]", std::nullopt },
             { "5", std::nullopt },
             { R"({"count":5)", std::nullopt },
             { "{\"count\":5,\"x\":\"\xFF\"}", std::nullopt },
         }) {
        put(dir / "frames.json", text);
        EXPECT_EQ(cached_frame_count(dir.path()), count) << text;
    }
}

TEST_F(FrameExtraction, an_incomplete_folder_starts_over)
{
    // A count held as a string makes the record invalid, so the whole folder is treated as a miss
    // and cleared, the leftover frame included.
    put(root / "k" / "frames.json", R"({"count":"5"})");
    put(root / "k" / "leftover.jpg", "x");
    auto frames = run(job("k"));
    ASSERT_TRUE(frames) << frames.error();
    EXPECT_EQ(frames->count, 40u);
    EXPECT_FALSE(fs::exists(root / "k" / "leftover.jpg"));

    // A link in the key's place is taken away, not followed.
    put(dir / "elsewhere" / "kept.txt", "kept");
    fs::create_directory_symlink(dir / "elsewhere", root / "linked");
    ASSERT_TRUE(run(job("linked")));
    // The link has been replaced by a real folder, so the frames did not go into the link's
    // target.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(root / "linked")));
    EXPECT_EQ(file_text(dir / "elsewhere" / "kept.txt"), "kept");
}

TEST_F(FrameExtraction, decoding_failures_keep_the_video_and_write_no_record)
{
    // A stand-in program that records its arguments and writes one file that is not a frame.
    const fs::path recorder = dir / "bin" / "ffmpeg-recorder";
    // The arguments are written beside the script, one on each line. The file named .jpg has
    // nothing before its dot, so it is not counted, and since the script exits with 0 the run
    // fails only for want of frames.
    write_script(recorder, "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args\"; : > \"$(dirname \"$0\")/../pose-frames/k/.jpg\"");
    struct Case {
        std::string ffmpeg;
        std::string body;
        std::string error;
        bool video_stays;
    };
    // The video goes once ffmpeg has exited with 0. The first two cases fail before that and keep
    // it; the recorder succeeds, so its video is gone although the call still fails.
    for (const auto& c : std::vector<Case> {
             { "ffmpeg", "not a video at all", "ffmpeg failed: ", true },
             { (dir / "bin" / "missing").string(), clip, "ffmpeg could not start: No such file or directory", true },
             { recorder.string(), clip, "ffmpeg wrote no frames", false },
         }) {
        server.set_handler([body = c.body](const RecordedRequest&) { return Reply { 200, {}, body }; });
        auto failing = job("k");
        failing.ffmpeg = c.ffmpeg;
        auto error = failure(failing);
        // Only the start is compared, because ffmpeg's own message follows the prefix in the first
        // case.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
        EXPECT_EQ(fs::exists(root / "k" / "video.mp4"), c.video_stays) << c.ffmpeg;
        EXPECT_FALSE(fs::exists(root / "k" / "frames.json")) << c.ffmpeg;
    }

    // The program receives the folder with its links resolved, so the expected text is built from
    // the canonical path.
    const std::string folder = fs::canonical(root / "k").string();
    EXPECT_EQ(file_text(dir / "bin" / "args"),
        fmt::format("-hide_banner\n-loglevel\nerror\n-y\n-protocol_whitelist\nfile\n-format_whitelist\nmov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi\n-i\n{0}/"
                    "video.mp4\n-vsync\n0\n-q:v\n3\n{0}/%06d.jpg\n",
            folder));
}

TEST(ExtractVideoFramesCommand, arguments_and_key_are_checked_before_any_file_is_touched)
{
    TempDir dir("pelmora-frames-command");
    shell::fakes::FakeApp app(dir.path());
    app.mutable_context().authority = shell::fakes::grant({ "extract_video_frames" });
    app.router().set_commands(shell::CommandTable(video::commands()));
    const std::string url = "https://files.example/clip.mp4";

    const auto invalid
        = [](const std::string& key, const std::string& cause) { return "invalid args `" + key + "` for command `extract_video_frames`: " + cause; };
    // An empty object is reported for url, so that argument is checked before key. The last key is
    // valid UTF-8 but holds a letter outside ASCII.
    for (const auto& [args, error] : std::vector<std::pair<Json, std::string>> {
             { Json::object(), invalid("url", "command extract_video_frames missing required key url") },
             { { { "url", 5 }, { "key", "k" } }, invalid("url", "invalid type: integer `5`, expected a string") },
             { { { "url", url } }, invalid("key", "command extract_video_frames missing required key key") },
             { { { "url", url }, { "key", "" } }, "Invalid frames key" },
             { { { "url", url }, { "key", "a/b" } }, "Invalid frames key" },
             { { { "url", url }, { "key", "a.b" } }, "Invalid frames key" },
             { { { "url", url }, { "key", ".." } }, "Invalid frames key" },
             { { { "url", url }, { "key", "a b" } }, "Invalid frames key" },
             { { { "url", url }, { "key", "caf\xC3\xA9" } }, "Invalid frames key" },
         }) {
        auto answer = app.call("extract_video_frames", args);
        ASSERT_FALSE(answer) << args.dump();
        EXPECT_EQ(answer.error(), error);
    }
    // No refused call got as far as creating the data folder.
    EXPECT_FALSE(fs::exists(dir / "data"));

    // The analysis id, "-v" and the result version make a valid key.
    const fs::path folder = dir / "data" / "com.tandivo.pelmora.test" / "pose-frames" / "0f3a_b-v2";
    // A ready record lets the command answer without any download from the address.
    put(folder / "frames.json", R"({"count":7})");
    auto cached = app.call("extract_video_frames", { { "url", url }, { "key", "0f3a_b-v2" } });
    ASSERT_TRUE(cached) << cached.error();
    EXPECT_EQ(*cached, Json({ { "dir", folder.string() }, { "count", 7 } }));

    // With no known roots, valid arguments still fail, now for want of a data folder.
    app.set_paths(shell::Paths());
    EXPECT_EQ(app.call("extract_video_frames", { { "url", url }, { "key", "k" } }).error(), "No app data folder: unknown data directory");
}
