// The resumable upload against the stand-in backend and a real blob store (Azurite), started by
// with_stand_in.sh: the blocks that the upload sends are the blocks that the store lists, and the
// committed blob is the file.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "auth/testing/auth_fixture.hpp"
#include "auth/token_claims.hpp"
#include "core/http/content_md5.hpp"
#include "core/http/url.hpp"
#include "upload/commands.hpp"

using namespace pelmora;
using ::testing::StartsWith;
namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kChunk = 65536;  // with_stand_in.sh starts the stand-in with this block size
// Three full blocks and a short last one: 3 * 65536 + 3392 = 200000 bytes, so the upload also has
// to handle a final block smaller than the rest.
constexpr std::uint64_t kSize = 3 * kChunk + 3392;

std::string api_base()
{
    // getenv gives null for an unset variable, and a std::string must not be built from null; the
    // empty string stands for "unset" and SetUp stops on it.
    const char* given = std::getenv("PELMORA_IT_API_BASE_URL");
    return given ? given : "";
}

// Throws only when no answer arrives at all. An HTTP error status is returned like any other, so
// callers have to check it themselves.
http::Response exchange(std::string method, std::string url, std::string body = {}, http::Headers headers = {})
{
    http::Request request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers = std::move(headers);
    request.timeout = std::chrono::seconds(30);
    auto answer = http::perform(request);
    if (!answer)
        throw std::runtime_error(request.url + ": " + answer.error().message);
    return *answer;
}

// A null `body` is sent as no body rather than as the text "null", which is how the GET calls use
// it. A status outside 200 to 299 throws with the answer's text, so a failed setup step ends the
// test with its cause.
Json json_call(const std::string& method, const std::string& url, const Json& body, const std::string& token = {})
{
    http::Headers headers { { "Content-Type", "application/json" } };
    if (!token.empty())
        headers.emplace_back("Authorization", "Bearer " + token);
    auto answer = exchange(method, url, body.is_null() ? std::string() : body.dump(), std::move(headers));
    if (answer.status < 200 || answer.status > 299)
        throw std::runtime_error(url + ": status " + std::to_string(answer.status) + ": " + answer.body);
    return Json::parse(answer.body);
}

// The texts between <tag> and </tag>, in order.
std::vector<std::string> elements(const std::string& xml, const std::string& tag)
{
    std::vector<std::string> found;
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    // Each search resumes just past the last opening tag, so "<Name>a</Name><Name>b</Name>" gives
    // "a", then "b". Only a tag without attributes matches, and the text is returned as it stands
    // in the XML.
    for (auto at = xml.find(open); at != std::string::npos; at = xml.find(open, at)) {
        at += open.size();
        auto end = xml.find(close, at);
        found.push_back(xml.substr(at, end - at));
    }
    return found;
}

struct UploadAgainstBlobStore : ::testing::Test {
    // The process id keeps runs at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("pelmora-it-" + std::to_string(::getpid()));
    std::string api = api_base();
    // Members are initialised in the order of their declaration, so `api` has to stay above this
    // line.
    std::string origin = http::origin_of(api);
    // The fixture and the app share this one object: the tokens that SetUp stores through it after
    // signing in are those the upload command finds.
    std::shared_ptr<auth::AuthState> state = std::make_shared<auth::AuthState>(std::make_shared<auth::MemoryCredentialStore>());
    std::unique_ptr<shell::fakes::FakeApp> app;
    fs::path video_path;
    std::string video;
    std::string token;
    std::string horse_id;

    void SetUp() override
    {
        ASSERT_FALSE(api.empty()) << "run through with_stand_in.sh, which sets PELMORA_IT_API_BASE_URL";
        shell::AppContext context;
        context.package.version = "1.4.2";
        app = std::make_unique<shell::fakes::FakeApp>(root, context);
        app->state().manage(state);
        app->state().manage(std::make_shared<auth::ApiOrigins>(auth::ApiOrigins { { origin } }));
        fs::create_directories(root);
        **state->token_path->lock() = root / auth::kTokenFileName;
        auth::testing::install_commands(*app, upload::commands());

        auto folder = app->paths().app_data().value() / "offline-data" / "videos";
        fs::create_directories(folder);
        video_path = folder / "ride.mp4";
        video.resize(kSize);
        // 131 * i alone repeats every 256 bytes, which would make all full blocks identical. The i
        // / 251 term shifts the pattern: the four blocks begin with 0, 5, 10 and 15, so blocks
        // committed in the wrong order change the content.
        for (std::size_t i = 0; i < video.size(); ++i)
            video[i] = static_cast<char>((i * 131 + i / 251) & 0xFF);
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before an upload reads it.
        std::ofstream(video_path, std::ios::binary) << video;

        auto demo = json_call("GET", origin + "/__control/demo", nullptr);
        auto signed_in = json_call("POST", api + "/login-with-email", { { "email", demo["email"] }, { "password", demo["password"] } });
        token = signed_in["token"].get<std::string>();
        auto record = auth::AuthTokenData { token, signed_in["refreshToken"].get<std::string>(), auth::token_expiry_ms(token),
            signed_in["userId"].get<std::string>(), signed_in["email"].get<std::string>(), api };
        ASSERT_TRUE(auth::persist_and_store_tokens(*state, record));
        horse_id = json_call("GET", api + "/horses", nullptr, token)[0]["horseId"].get<std::string>();
    }
    // Runs even when an assertion stopped SetUp early; resetting an empty pointer and removing an
    // absent folder both do nothing. The app was built on `root`, so it goes before the folder.
    void TearDown() override
    {
        app.reset();
        fs::remove_all(root);
    }

    Json request() const
    {
        return { { "request",
            { { "localVideoPath", video_path.string() }, { "fileName", "ride.mp4" }, { "clientUploadId", "it-upload-1" }, { "horseId", horse_id },
                { "direction", "left" }, { "gait", "trot" } } } };
    }
    // The session as the backend keeps it (the same client upload id continues it).
    Json session()
    {
        // The fields shared with request() must keep the same values, above all the client upload
        // id, or this would ask about a different upload.
        return json_call("POST", api + "/analyses/upload-sessions",
            { { "clientUploadId", "it-upload-1" }, { "contentType", "video/mp4" }, { "direction", "left" }, { "fileName", "ride.mp4" }, { "fileSize", kSize },
                { "gait", "trot" }, { "horseId", horse_id } },
            token);
    }
    // The events are not cleared between calls, so a reading after the second run holds the first
    // run's values too.
    std::vector<std::uint64_t> uploaded_bytes()
    {
        std::vector<std::uint64_t> seen;
        for (const auto& [name, payload] : app->events()) {
            EXPECT_EQ(name, "analysis-upload-progress");
            EXPECT_EQ(payload["retrying"], false);
            EXPECT_EQ(payload["totalBytes"], kSize);
            seen.push_back(payload["uploadedBytes"].get<std::uint64_t>());
        }
        return seen;
    }
};

TEST_F(UploadAgainstBlobStore, blocks_land_in_the_store_and_a_second_run_only_completes)
{
    // The completion fails once, so that the blocks stay uncommitted for the store to list.
    json_call("POST", origin + "/__control/rules", { { "path", "/api/analyses/upload-sessions/*/complete" }, { "status", 503 } });
    auto first = app->call("native_upload_analysis_video", request());
    ASSERT_FALSE(first);
    EXPECT_THAT(first.error(), StartsWith("API error 503: "));
    // The start, then the running total after each of the four blocks; the last step adds only
    // 3392. The total is complete although the call failed, so the failure came after the last
    // block.
    EXPECT_EQ(uploaded_bytes(), (std::vector<std::uint64_t> { 0, kChunk, 2 * kChunk, 3 * kChunk, kSize }));

    auto kept = session();
    ASSERT_EQ(kept["completed"], false);
    std::map<std::string, std::uint64_t> expected;
    for (const auto& block : kept["blocks"]) {
        EXPECT_EQ(block["uploaded"], true) << block.dump();
        expected[block["blockId"].get<std::string>()] = block["size"].get<std::uint64_t>();
    }
    // Without this count, two empty maps would pass the comparison below.
    ASSERT_EQ(expected.size(), 4u);
    // The upload URL already carries a query, hence "&" rather than "?".
    auto list = exchange("GET", kept["uploadUrl"].get<std::string>() + "&comp=blocklist&blocklisttype=uncommitted", {}, { { "x-ms-version", "2023-11-03" } });
    ASSERT_EQ(list.status, 200) << list.body;
    auto names = elements(list.body, "Name");
    auto sizes = elements(list.body, "Size");
    // Names and sizes are paired by position, so unequal counts would make the loop below read
    // past the end.
    ASSERT_EQ(names.size(), sizes.size());
    std::map<std::string, std::uint64_t> listed;
    for (std::size_t i = 0; i < names.size(); ++i)
        listed[names[i]] = std::stoull(sizes[i]);
    EXPECT_EQ(listed, expected);

    // Every block is held: the second run sends none and completes the session.
    auto second = app->call("native_upload_analysis_video", request());
    ASSERT_TRUE(second) << second.error();
    EXPECT_EQ((*second)["analysisId"], kept["analysisId"]);
    EXPECT_EQ((*second)["status"], "in_queue");
    // The second run adds a single kSize: its progress starts at the full total and no block
    // follows.
    EXPECT_EQ(uploaded_bytes(), (std::vector<std::uint64_t> { 0, kChunk, 2 * kChunk, 3 * kChunk, kSize, kSize }));

    auto blob = exchange("GET", kept["uploadUrl"].get<std::string>(), {}, { { "x-ms-version", "2023-11-03" } });
    ASSERT_EQ(blob.status, 200);
    EXPECT_EQ(blob.body.size(), kSize);
    EXPECT_EQ(http::content_md5(blob.body), http::content_md5(video));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both 200000-byte strings on a
    // mismatch.
    EXPECT_TRUE(blob.body == video);
}

}  // namespace
