/*
 * Runs the upload command from the page's argument to the final answer against two loopback
 * servers, one playing the backend and one the blob store. A test shapes the session answer, the
 * file or the servers' replies, calls the command once or more, and compares the answer, the
 * recorded requests and the progress events. Waits between attempts are read from the fixture's
 * clock. The last test calls the small rule functions directly.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "auth/testing/auth_fixture.hpp"
#include "core/http/content_md5.hpp"
#include "core/panic.hpp"
#include "core/http/url.hpp"
#include "upload/blocks.hpp"
#include "upload/commands.hpp"
#include "upload/models.hpp"
#include "upload/transfer.hpp"

using namespace pelmora;
using namespace pelmora::auth::testing;
using http::loopback::LoopbackServer;
using http::loopback::RecordedRequest;
using http::loopback::Reply;
using ::testing::ElementsAre;
using ::testing::StartsWith;
namespace fs = std::filesystem;

namespace {

// Byte i is i * 31 + i / 7, cut to 8 bits: byte 0 is 0, byte 7 is 217 + 1 = 218, byte 1000 is 166.
// Blocks cut at multiples of 1000 therefore differ, and a block sent from the wrong offset is
// noticed.
std::string pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + i / 7) & 0xFF);
    return bytes;
}

// One entry of the session's "blocks". Without an id of its own a block gets a fixed prefix
// followed by its index, so ids stay distinct within a session.
Json block(std::uint64_t index, std::uint64_t size, bool uploaded = false, std::string id = "")
{
    return Json { { "index", index }, { "blockId", id.empty() ? "YmxvY2st" + std::to_string(index) : id }, { "size", size }, { "uploaded", uploaded } };
}

// A blob store that keeps blocks by id and refuses a block whose checksum does not match, with a
// script of answers for the attempts before that (a status, or a dropped connection).
struct BlobStore {
    LoopbackServer server;
    std::mutex mutex;
    std::map<std::string, std::string> blocks;
    // Answers for the first attempts, in order; once they are used up, the checksum decides.
    std::vector<Reply> script;
    std::size_t attempts = 0;

    BlobStore()
    {
        server.set_handler([this](const RecordedRequest& r) {
            std::lock_guard lock(mutex);
            // Counts every attempt, scripted ones included, so that a retry moves on to the next
            // scripted answer.
            auto attempt = attempts++;
            if (attempt < script.size())
                return script[attempt];
            // A missing header compares unequal too, so a block without a checksum is refused.
            if (r.header("content-md5") != http::content_md5(r.body))
                return Reply { 400, {}, "Md5Mismatch" };
            // Takes everything after "blockid=" (8 characters) as the id, still percent-encoded,
            // which works because that parameter comes last in the query.
            auto query = r.target.substr(r.target.find('?') + 1);
            blocks[query.substr(query.find("blockid=") + 8)] = r.body;
            return Reply { 201 };
        });
    }
};

// A signed-in application with a video in its own data folder, a backend that offers a session of
// six blocks, and a blob store. Tests change the public members before calling upload().
struct UploadFixture : AuthFixture {
    BlobStore blob;
    // 5300 bytes make five full blocks of 1000 and a last one of 300, so the short final block is
    // covered as well.
    std::string video = pattern(5300);
    fs::path video_path;
    Json session;
    // Any value other than 200 makes the create request fail with that status and the body "nope".
    std::atomic<int> create_status { 200 };
    Reply multipart_reply { 200, {}, R"({"analysisId":"a-form"})" };

    // A test can pass its own maker to replace the application, as the one with failing picked
    // paths does.
    explicit UploadFixture(const AppMaker& make_app = {})
        : AuthFixture(upload::commands(), make_app)
    {
        // The video has to lie in a folder the upload accepts as the application's own; elsewhere
        // it would be refused before any request.
        auto folder = app->paths().app_data().value() / "offline-data" / "videos";
        fs::create_directories(folder);
        video_path = folder / "vq_1.mp4";
        std::ofstream(video_path, std::ios::binary) << video;
        sign_in(auth::AuthTokenData { make_token({ { "sub", "u1" } }), "r-1", kFakeNow + 3'600'000, "u1", {}, api() });
        // The URL already has a query with an escaped slash, which shows whether block parameters
        // are appended without re-encoding what is there.
        session = { { "uploadSessionId", "s-1" }, { "analysisId", "a-1" }, { "uploadUrl", blob.server.url("/videos/v.mp4?sv=2023&sig=a%2Fb") },
            { "chunkSizeBytes", 1000 }, { "fileSize", 5300 }, { "completed", false },
            { "blocks", { block(0, 1000), block(1, 1000), block(2, 1000), block(3, 1000), block(4, 1000), block(5, 300) } } };
        // The session is serialised at each request, so changes a test makes after construction
        // take effect. Paths not named here, the complete request among them, get the "processing"
        // answer.
        server.set_handler([this](const RecordedRequest& r) {
            if (r.path() == "/api/analyses/upload-sessions")
                return create_status == 200 ? Reply { 200, {}, session.dump() } : Reply { create_status, {}, "nope" };
            if (r.path() == "/api/analyses/upload-video")
                return multipart_reply;
            return Reply { 200, {}, R"({"analysisId":"a-1","status":"processing"})" };
        });
    }

    // Builds the command's argument; keys in extra replace the defaults, so a test names only what
    // it changes.
    Json request(Json extra = Json::object())
    {
        Json r = { { "localVideoPath", video_path.string() }, { "fileName", "ride.mp4" }, { "clientUploadId", "cu-1" }, { "horseId", "h-1" },
            { "direction", "left" }, { "gait", "trot" }, { "apiBaseUrl", api() } };
        r.update(extra);
        return Json { { "request", r } };
    }
    Result<Json> upload(Json extra = Json::object()) { return call("native_upload_analysis_video", request(std::move(extra))); }

    // The payloads of the progress events alone, in the order the application recorded them.
    std::vector<Json> progress() const
    {
        std::vector<Json> payloads;
        for (const auto& [name, payload] : app->events()) {
            if (name == "analysis-upload-progress")
                payloads.push_back(payload);
        }
        return payloads;
    }
    // The recorded backend requests for exactly this path; an empty result means that the step was
    // not reached.
    std::vector<RecordedRequest> backend(std::string_view path) const
    {
        std::vector<RecordedRequest> matching;
        for (auto& r : server.requests()) {
            if (r.path() == path)
                matching.push_back(r);
        }
        return matching;
    }
};

// The client id and the default total match request() and the fixture's video, so tests state only
// the sent bytes and the retry flag.
Json progress_event(std::uint64_t uploaded, bool retrying, std::uint64_t total = 5300)
{
    return Json { { "clientUploadId", "cu-1" }, { "retrying", retrying }, { "totalBytes", total }, { "uploadedBytes", uploaded } };
}

}  // namespace

// The main path: two of six blocks are already stored, the other four are sent in order, and the
// session is then completed.
TEST(VideoUpload, resumes_at_the_first_missing_block_and_completes_the_session)
{
    UploadFixture f;
    // The slash and the space would change the path if they went out raw; the complete request
    // below must carry them escaped.
    f.session["uploadSessionId"] = "s/1 x";
    f.session["blocks"][0]["uploaded"] = true;
    f.session["blocks"][1]["uploaded"] = true;
    // Plus, slash and equals sign are legal in Base64 but have to be escaped inside a query value.
    f.session["blocks"][2]["blockId"] = "QUJD+/==";

    auto answer = f.upload();

    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(*answer, (Json { { "analysisId", "a-1" }, { "status", "processing" } }));

    auto create = f.backend("/api/analyses/upload-sessions").at(0);
    EXPECT_EQ(create.method, "POST");
    // Names and order of the headers are both compared, so adding or moving one fails here.
    EXPECT_THAT(wire_headers(create), ElementsAre("Authorization", "Accept", "X-Correlation-ID", "X-App-Version", "X-App-Platform", "Content-Type"));
    EXPECT_EQ(create.body,
        R"({"clientUploadId":"cu-1","contentType":"video/mp4","direction":"left","fileName":"ride.mp4","fileSize":5300,"gait":"trot","horseId":"h-1"})");

    auto puts = f.blob.server.requests();
    ASSERT_EQ(puts.size(), 4u);
    for (std::size_t i = 0; i < puts.size(); ++i) {
        // Blocks 0 and 1 are skipped, so the first request carries block 2.
        const std::size_t index = i + 2;
        const auto bytes = f.video.substr(index * 1000, index == 5 ? 300 : 1000);
        SCOPED_TRACE(index);
        EXPECT_EQ(puts[i].method, "PUT");
        EXPECT_THAT(wire_headers(puts[i]), ElementsAre("x-ms-version", "content-md5", "Content-Type"));
        EXPECT_EQ(puts[i].header("x-ms-version"), "2023-11-03");
        EXPECT_EQ(puts[i].header("content-md5"), http::content_md5(bytes));
        EXPECT_EQ(puts[i].header("Content-Type"), "application/octet-stream");
        EXPECT_TRUE(puts[i].body == bytes);
    }
    // The URL's own query stays byte for byte and the block parameters follow with "&".
    EXPECT_EQ(puts[0].target, "/videos/v.mp4?sv=2023&sig=a%2Fb&comp=block&blockid=QUJD%2B%2F%3D%3D");
    EXPECT_EQ(puts[1].target, "/videos/v.mp4?sv=2023&sig=a%2Fb&comp=block&blockid=YmxvY2st3");

    // The first event reports the 2000 bytes stored earlier; three blocks then add 1000 each and
    // the last one 300, ending at 5300.
    EXPECT_THAT(f.progress(),
        ElementsAre(
            progress_event(2000, false), progress_event(3000, false), progress_event(4000, false), progress_event(5000, false), progress_event(5300, false)));

    // The complete request must be the last one the backend sees, after all blocks.
    auto complete = f.server.requests().back();
    EXPECT_EQ(complete.target, "/api/analyses/upload-sessions/s%2F1%20x/complete");
    EXPECT_EQ(complete.header("Authorization"), "Bearer " + make_token({ { "sub", "u1" } }));
}

// Six attempts leave room for five waits, which double from 1000 to 16000. Statuses 503, 500, 429
// and 408 and a dropped connection are tried again; 403 fails at once.
TEST(VideoUpload, a_block_is_tried_six_times_after_passing_failures_only)
{
    const Reply busy { 503, {}, "busy" };
    const Reply drop { .action = Reply::Action::Drop };
    struct Case {
        const char* name;
        std::vector<Reply> script;
        std::string failure;
        // Requests the blob store must see, the successful one included.
        std::size_t attempts;
        // The waits between attempts; none follows the last attempt, so there is one fewer than
        // attempts.
        std::vector<std::int64_t> waits;
    };
    const std::vector<Case> cases {
        { "503 five times", { busy, busy, busy, busy, busy }, "", 6, { 1000, 2000, 4000, 8000, 16000 } },
        { "503 six times", { busy, busy, busy, busy, busy, busy }, "Failed to upload video block 0: status 503: busy", 6, { 1000, 2000, 4000, 8000, 16000 } },
        { "403", { Reply { 403, {}, "denied" } }, "Failed to upload video block 0: status 403: denied", 1, {} },
        { "no answer, 429, 408, 500", { drop, Reply { 429 }, Reply { 408 }, Reply { 500 } }, "", 5, { 1000, 2000, 4000, 8000 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UploadFixture f;
        // A single block holds the whole file, which keeps the counts down to that block's
        // attempts; the chunk size only has to be at least 5300.
        f.session["chunkSizeBytes"] = 6000;
        f.session["blocks"] = Json::array({ block(0, 5300) });
        f.blob.script = c.script;

        auto answer = f.upload();

        if (c.failure.empty())
            EXPECT_TRUE(answer) << answer.error();
        else
            EXPECT_EQ(answer.error(), c.failure);
        EXPECT_EQ(f.blob.server.request_count(), c.attempts);
        EXPECT_EQ(f.clock->sleeps(), c.waits);
        // One event at the start, one with the retry flag for each wait, and one at 5300 only if
        // the block got through. A failed attempt adds no bytes.
        std::vector<Json> expected { progress_event(0, false) };
        for (std::size_t i = 0; i < c.waits.size(); ++i)
            expected.push_back(progress_event(0, true));
        if (c.failure.empty())
            expected.push_back(progress_event(5300, false));
        EXPECT_EQ(f.progress(), expected);
        // Completing a session with a missing block would be wrong, so the request may appear only
        // after success.
        EXPECT_EQ(f.backend("/api/analyses/upload-sessions/s-1/complete").size(), c.failure.empty() ? 1u : 0u);
    }
}

// The file length is taken before the session is created, so a cut made during a request shows up
// only when a block is read.
TEST(VideoUpload, a_video_that_shrinks_meanwhile_fails_at_the_first_block_it_cannot_read)
{
    // Cut short before any block is read, and while the first block is on its way (the next
    // block's checksum may be done by then, so the cut is found while sending it).
    for (bool after_first_block : { false, true }) {
        SCOPED_TRACE(after_first_block);
        UploadFixture f;
        const auto cut = [&](std::uintmax_t size) { fs::resize_file(f.video_path, size); };
        if (after_first_block) {
            // Block 0 covers the first 1000 bytes and is already on its way when the file is cut
            // to that length, so block 1 is the first with nothing to read.
            f.blob.server.set_handler([&](const RecordedRequest&) {
                cut(1000);
                return Reply { 201 };
            });
        } else {
            // With 2500 bytes left, blocks 0 and 1 (up to 2000) can still be read, but block 2
            // would need to reach 3000.
            f.server.set_handler([&](const RecordedRequest&) {
                cut(2500);
                return Reply { 200, {}, f.session.dump() };
            });
        }

        auto answer = f.upload();

        EXPECT_EQ(answer.error(), after_first_block ? "Failed to read video block 1: early eof" : "Failed to read video block 2: early eof");
        EXPECT_EQ(f.blob.server.request_count(), after_first_block ? 1u : 2u);
        // The start event plus one for each block that got through: one block in the first case,
        // two in the other.
        EXPECT_EQ(f.progress().size(), after_first_block ? 2u : 3u);
    }
}

// With no query in the URL, the block parameters must begin with "?" instead of "&".
TEST(VideoUpload, an_upload_url_without_a_query_gets_one_for_each_block)
{
    UploadFixture f;
    f.session["uploadUrl"] = f.blob.server.url("/videos/plain.mp4");
    f.session["blocks"] = Json::array({ block(0, 5300) });
    f.session["blocks"][0]["blockId"] = "QUJD";
    // Block, chunk and file are all 5300 bytes, which also shows that a block exactly at the
    // limits is accepted.
    f.session["chunkSizeBytes"] = 5300;

    ASSERT_TRUE(f.upload());
    auto puts = f.blob.server.requests();
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].target, "/videos/plain.mp4?comp=block&blockid=QUJD");
}

// Two ways to have no blocks to send: all are stored but the session is still open, or the session
// is complete.
TEST(VideoUpload, a_session_with_nothing_to_send_goes_straight_to_its_end)
{
    {
        UploadFixture f;
        for (auto& b : f.session["blocks"])
            b["uploaded"] = true;
        ASSERT_TRUE(f.upload());
        // The single event already shows the full size, since the stored blocks are counted before
        // sending starts.
        EXPECT_THAT(f.progress(), ElementsAre(progress_event(5300, false)));
        EXPECT_EQ(f.blob.server.request_count(), 0u);
        EXPECT_EQ(f.backend("/api/analyses/upload-sessions/s-1/complete").size(), 1u);
    }
    {
        // Already complete: nothing else in the answer is looked at.
        UploadFixture f;
        // The wrong fileSize, the missing chunk size and URL and the block of 0 bytes would each
        // be refused if they were checked.
        f.session
            = { { "uploadSessionId", "s-1" }, { "analysisId", "a-9" }, { "completed", true }, { "fileSize", 1 }, { "blocks", Json::array({ block(0, 0) }) } };
        EXPECT_EQ(f.upload(), (Json { { "analysisId", "a-9" }, { "status", "in_queue" } }));
        EXPECT_TRUE(f.progress().empty());
        EXPECT_EQ(f.blob.server.request_count(), 0u);
        // Only the create request; a complete request would make it two.
        EXPECT_EQ(f.server.request_count(), 1u);
    }
}

// Each case spoils one part of a good session. Faults in the session's own fields stop the upload
// before any block, while a bad block stops it only when its turn comes.
TEST(VideoUpload, refuses_a_session_it_cannot_follow)
{
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        std::string failure;  // ending in "*": a prefix
        // Stays 0 where the session as a whole is refused; with block 3 bad, blocks 0, 1 and 2
        // have gone out before it.
        std::size_t puts = 0;  // blocks sent before the bad one
    };
    // Block 5 starts at 5000, so 301 bytes would end at 5301, one past the file. For the overflow,
    // an index of 2^62 times a chunk of 1000 goes beyond 64 bits.
    const std::vector<Case> cases {
        { "no fileSize", [](Json& s) { s.erase("fileSize"); }, "The server upload session has a different video size." },
        { "other fileSize", [](Json& s) { s["fileSize"] = 5299; }, "The server upload session has a different video size." },
        { "chunk 0", [](Json& s) { s["chunkSizeBytes"] = 0; }, "The server returned an invalid upload chunk size." },
        { "chunk null", [](Json& s) { s["chunkSizeBytes"] = nullptr; }, "The server returned an invalid upload chunk size." },
        { "no uploadUrl", [](Json& s) { s.erase("uploadUrl"); }, "The server did not return a direct upload URL." },
        { "empty uploadUrl", [](Json& s) { s["uploadUrl"] = ""; }, "Invalid direct upload URL: *" },
        { "block of 0 bytes", [](Json& s) { s["blocks"][3]["size"] = 0; }, "The server returned an invalid video block 3.", 3 },
        { "block above the chunk size", [](Json& s) { s["blocks"][3]["size"] = 1001; }, "The server returned an invalid video block 3.", 3 },
        { "block past the end", [](Json& s) { s["blocks"][5]["size"] = 301; }, "The server returned an invalid video block 5.", 5 },
        { "offset overflow", [](Json& s) { s["blocks"][0]["index"] = std::uint64_t(1) << 62; }, "Video block offset overflowed." },
        { "no analysisId",
            [](Json& s) {
                // With two required members gone, the failure must name analysisId, which is
                // decoded before blocks.
                s.erase("analysisId");
                s.erase("blocks");
            },
            "Invalid resumable upload response: missing field `analysisId`" },
        { "negative chunk", [](Json& s) { s["chunkSizeBytes"] = -1; },
            "Invalid resumable upload response: field `chunkSizeBytes`: invalid value: integer `-1`, expected u64" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UploadFixture f;
        c.change(f.session);
        auto answer = f.upload();
        ASSERT_FALSE(answer);
        // A star marks texts whose end comes from a library and is not compared.
        if (c.failure.ends_with('*'))
            EXPECT_THAT(answer.error(), StartsWith(c.failure.substr(0, c.failure.size() - 1)));
        else
            EXPECT_EQ(answer.error(), c.failure);
        EXPECT_EQ(f.blob.server.request_count(), c.puts);
    }

    // Status 400 is a real failure and no sign of missing sessions, so the multipart upload must
    // not be tried: the backend sees one request.
    UploadFixture f;
    f.create_status = 400;
    EXPECT_EQ(f.upload().error(), "Could not create resumable upload (status 400): nope");
    EXPECT_EQ(f.server.request_count(), 1u);
}

// Statuses 404, 405 and 501 on the create request each lead to the form upload, whose answer
// becomes the command's answer.
TEST(VideoUpload, without_sessions_the_video_goes_in_one_multipart_request)
{
    struct Case {
        int create_status;
        Json fps;
        Reply reply;
        Result<Json> answer;
        std::string fps_text;
    };
    // The cases also cover the answer's forms: plain text becomes a message, a blank body an empty
    // object, JSON is passed on, and status 500 is a failure. The whole number 30 must be written
    // as 30.0.
    const std::vector<Case> cases {
        { 404, 30, Reply { 200, {}, "OK" }, Json { { "message", "OK" } }, "30.0" },
        { 405, 29.97, Reply { 201, {}, " " }, Json::object(), "29.97" },
        { 501, nullptr, Reply { 200, {}, R"({"analysisId":"a-form"})" }, Json { { "analysisId", "a-form" } }, "null" },
        { 404, 25, Reply { 500, {}, "boom" }, fail("Video upload failed with status 500: boom"), "25.0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.create_status);
        UploadFixture f;
        f.create_status = c.create_status;
        f.multipart_reply = c.reply;

        EXPECT_EQ(f.upload({ { "fps", c.fps } }), c.answer);

        auto sent = f.backend("/api/analyses/upload-video");
        ASSERT_EQ(sent.size(), 1u);
        // Unlike the create request, this one carries no Accept header.
        EXPECT_THAT(wire_headers(sent[0]), ElementsAre("Authorization", "X-Correlation-ID", "X-App-Version", "X-App-Platform", "Content-Type"));
        EXPECT_THAT(sent[0].header("Content-Type").value(), StartsWith("multipart/form-data; boundary="));
        const auto& body = sent[0].body;
        // The search includes the part's headers, the blank line and the whole video, so a changed
        // or shortened file would not be found.
        auto video = body.find("name=\"video\"; filename=\"ride.mp4\"\r\nContent-Type: video/mp4\r\n\r\n" + f.video + "\r\n");
        auto data = body.find("name=\"data\"\r\n\r\n{\"direction\":\"left\",\"fps\":" + c.fps_text + ",\"gait\":\"trot\",\"horseId\":\"h-1\"}\r\n");
        ASSERT_NE(video, std::string::npos);
        ASSERT_NE(data, std::string::npos);
        EXPECT_LT(video, data);
        // The direct URL belongs to sessions only, so the blob store must see nothing.
        EXPECT_EQ(f.blob.server.request_count(), 0u);
    }
}

// The page supplies the path, so the place is judged by where the file really lies: links and ".."
// must not lead out of the application's folder.
TEST(VideoUpload, only_the_applications_own_or_picked_files_are_sent)
{
    // The process id keeps test runs going on at the same time from sharing this file.
    const fs::path outside = fs::temp_directory_path() / ("pelmora-upload-outside-" + std::to_string(::getpid()) + ".mp4");
    std::ofstream(outside, std::ios::binary) << pattern(100);
    // Removes the outside file when the test ends, also when it leaves early.
    struct Cleanup {
        fs::path path;
        ~Cleanup() { fs::remove(path); }
    } cleanup { outside };

    UploadFixture f;
    const auto folder = f.video_path.parent_path();
    std::ofstream(folder / "empty.mp4", std::ios::binary).flush();
    // The link lies in the allowed folder but its target does not, so a check of the written path
    // alone would let it through.
    fs::create_symlink(outside, folder / "link.mp4");
    struct Case {
        std::string path;
        std::string failure;
    };
    // The failure texts repeat the path as the page gave it, not the resolved one.
    const std::vector<Case> cases {
        { (folder / "missing.mp4").string(), fmt::format("Video file not found at '{}': No such file or directory", (folder / "missing.mp4").string()) },
        { (folder / "empty.mp4").string(), fmt::format("Video file is empty (0 bytes): {}", (folder / "empty.mp4").string()) },
        { outside.string(), fmt::format("Video file is not in an allowed location: {}", outside.string()) },
        { (folder / "link.mp4").string(), fmt::format("Video file is not in an allowed location: {}", (folder / "link.mp4").string()) },
        { (folder / fs::relative(outside, folder)).string(),
            fmt::format("Video file is not in an allowed location: {}", (folder / fs::relative(outside, folder)).string()) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto answer = f.upload({ { "localVideoPath", c.path } });
        EXPECT_EQ(answer.error(), c.failure);
    }
    // All refusals happen before the backend is contacted, so not even a session is created.
    EXPECT_EQ(f.server.request_count(), 0u);

    // Once picked, the same file is accepted. The canonical path is granted because the upload
    // compares resolved paths, and the temporary folder may itself be a link.
    f.app->grant_picked_path(fs::canonical(outside));
    // The session must now describe the file of 100 bytes, otherwise the size check would refuse
    // it.
    f.session["fileSize"] = 100;
    f.session["blocks"] = Json::array({ block(0, 100) });
    EXPECT_TRUE(f.upload({ { "localVideoPath", outside.string() } }));
}

// An application whose check of picked files fails inside the upload's blocking step.
class FailingPickedPaths : public shell::fakes::FakeApp {
public:
    FailingPickedPaths(const fs::path& root, shell::AppContext context, std::function<void()> failure)
        : FakeApp(root, std::move(context))
        , m_failure(std::move(failure))
    {
    }
    // Runs the given failure in the middle of the path check; the return is reached only if that
    // function comes back normally.
    bool is_picked_path(const fs::path&) const override
    {
        m_failure();
        return false;
    }

private:
    std::function<void()> m_failure;
};

TEST(VideoUpload, a_panic_or_an_exception_in_its_blocking_step_is_recorded_and_answered)
{
    std::vector<std::string> hooked;
    std::mutex mutex;
    // The hook is global to the process and refers to this test's local variables.
    set_panic_hook([&](const PanicInfo& info) {
        std::lock_guard lock(mutex);
        hooked.push_back(info.message);
    });
    // Declared after the message list and the mutex, so it is destroyed first: the default hook is
    // back before the variables the test's hook refers to are gone, also when an assertion ends
    // the test early.
    struct Restore {
        ~Restore() { set_panic_hook(default_panic_hook); }
    } restore;

    struct Case {
        std::string name;
        std::function<void()> failure;
        std::vector<std::string> hooked;
    };
    // Either failure ends only the blocking step: the crash hook records it once (a panic's where it
    // was raised) and the page hears the command's own failure text.
    const std::vector<Case> cases {
        { "panic", [] { panic("picked-path registry corrupted"); }, { "picked-path registry corrupted" } },
        { "exception", [] { throw std::runtime_error("no memory for the path"); }, { "no memory for the path" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list outlives the cases, so it is emptied to count only this case's records.
        hooked.clear();
        // The maker passes this case's failure into the application that the fixture builds.
        UploadFixture f(
            [&](const fs::path& root, shell::AppContext context) { return std::make_unique<FailingPickedPaths>(root, std::move(context), c.failure); });
        auto answer = f.upload();
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.error(), fmt::format("Video file not found at '{}': background task failed", f.video_path.string()));
        // Comparing the whole list also catches a failure that is recorded twice or not at all.
        EXPECT_EQ(hooked, c.hooked);
        // The path check comes before any network traffic, so neither server may have seen a
        // request.
        EXPECT_EQ(f.server.request_count(), 0u);
        EXPECT_EQ(f.blob.server.request_count(), 0u);
    }
}

// Goes through the checks in turn: a foreign backend, no backend, a backend that is down and a
// missing sign-in.
TEST(VideoUpload, sign_in_and_backend_are_checked_before_any_byte_leaves)
{
    UploadFixture f;
    // The token may go only to the configured origin, and the page's own apiBaseUrl cannot change
    // that.
    EXPECT_EQ(
        f.upload({ { "apiBaseUrl", "http://127.0.0.1:9/api" } }).error(), "Refusing to send credentials to http://127.0.0.1:9: not the configured API origin");
    EXPECT_EQ(f.upload({ { "apiBaseUrl", "" } }).error(), "API base URL is not configured");
    EXPECT_EQ(f.server.request_count(), 0u);

    // With the server stopped, the request itself fails, which gives the text without a status.
    f.server.stop();
    EXPECT_THAT(f.upload().error(), StartsWith("Could not create resumable upload: "));

    // The server is still down, so this answer shows that the missing sign-in is found before a
    // connection is tried.
    ASSERT_TRUE(auth::clear_stored_tokens(*f.state));
    EXPECT_EQ(f.upload().error(), "AUTH_REQUIRED: Authentication required");
    EXPECT_TRUE(f.progress().empty());
    EXPECT_EQ(f.blob.server.request_count(), 0u);
}

// Decoding fails before the upload starts, and the failure names the command, the argument and the
// key inside it.
TEST(VideoUpload, argument_errors_name_the_key)
{
    UploadFixture f;
    auto request = f.request();
    // The member is removed from the inner object, as the command's argument is wrapped in
    // "request".
    request["request"].erase("gait");
    EXPECT_EQ(
        f.call("native_upload_analysis_video", request).error(), "invalid args `request` for command `native_upload_analysis_video`: missing field `gait`");
    // A number in quotes is not converted, even for an optional member; only a real number or no
    // value will do.
    EXPECT_EQ(f.call("native_upload_analysis_video", f.request({ { "fps", "30" } })).error(),
        "invalid args `request` for command `native_upload_analysis_video`: field `fps`: invalid type: string \"30\", expected f64");
}

TEST(VideoUploadRules, block_time_limits_and_upload_url_schemes)
{
    // The three values fit 30 seconds plus one for each full 32768 bytes: 1048576 / 32768 is 32,
    // giving 62; 32767 adds nothing; 4194304 adds 128, giving 158.
    EXPECT_EQ(upload::block_time_limit(1'048'576), std::chrono::seconds(62));
    EXPECT_EQ(upload::block_time_limit(32'767), std::chrono::seconds(30));
    EXPECT_EQ(upload::block_time_limit(4'194'304), std::chrono::seconds(158));

    EXPECT_TRUE(upload::upload_url_allowed("https://blob.test/c/v", false));
    EXPECT_FALSE(upload::upload_url_allowed("http://blob.test/c/v", false));
    // Schemes are case-insensitive, so capital letters must not get past the rule.
    EXPECT_FALSE(upload::upload_url_allowed("HTTP://blob.test/c/v", false));
    EXPECT_TRUE(upload::upload_url_allowed("http://127.0.0.1:10000/devstoreaccount1/v", true));

    // The members are filled by position, so a new one in the middle of the struct would shift
    // these values; the last is a NaN fps.
    upload::UploadAnalysisVideoRequest request { {}, "p", "f", "c", "h", "d", "g", std::nan("") };
    EXPECT_EQ(upload::multipart_data_text(request), R"({"direction":"d","fps":null,"gait":"g","horseId":"h"})");
}
