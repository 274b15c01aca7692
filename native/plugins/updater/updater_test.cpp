/*
 * Runs the updater's commands end to end against a loopback server and a fake app, then tests
 * base64 decoding and version order on their own. The fixture writes an "old build" executable
 * into a fresh folder, serves a description and a signed "new build", and starts an app at a given
 * version. Tests change `description` or the server's handler, call commands by name, and compare
 * both the answers and the files on disk. Signatures come from the `minisign` command line tool,
 * which has to be installed.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "core/base64.hpp"
#include "core/http/testing/loopback_server.hpp"
#include "plugin.hpp"
#include "shell/testing/fake_app.hpp"
#include "shell/testing/temp_folder.hpp"
#include "minisign.hpp"
#include "models.hpp"
#include "version.hpp"

namespace pelmora::plugins::updater {
namespace {

namespace fs = std::filesystem;
using http::loopback::LoopbackServer;
using http::loopback::RecordedRequest;
using http::loopback::Reply;
using shell::fakes::FakeApp;

const fs::path kTestData = PELMORA_UPDATER_TESTDATA;

std::string read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Members are initialized in the order declared: `executable` is built from `root`, so `root` must
// stay above it.
struct Updates : testing::Test {
    fs::path root = shell::fakes::fresh_folder("upd");
    fs::path executable = root / "bin" / "pelmora";
    std::unique_ptr<FakeApp> app;
    LoopbackServer server;
    // 300 * 1024 + 9 = 307209 bytes, several times the 64 KiB progress step, so a download reports
    // progress more than once.
    std::string new_build = std::string(300 * 1024, 'n') + "new build";
    Json description;

    // Also called again from within a test to restore the description and the executable.
    void SetUp() override
    {
        write(executable, "old build");
        // Mode 0750, unlike the 0600 of a fresh temporary file, so a test can tell whether the
        // install carried the permissions over.
        fs::permissions(executable, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
        description = { { "version", "1.5.0" }, { "notes", "Faster uploads" }, { "pub_date", "2026-12-01T10:00:00Z" },
            { "platforms", { { kPlatform, { { "url", server.url("/download/pelmora") }, { "signature", sign(new_build) } } } } } };
        // The handler reads `description` and `new_build` at each request, so a test can change
        // them after SetUp and the next call sees it.
        server.set_handler([this](const RecordedRequest& request) {
            if (request.path() == "/updates/latest.json")
                return Reply { 200, { { "Content-Type", "application/json" } }, description.dump() };
            if (request.path() == "/download/pelmora")
                return Reply { 200, { { "Content-Length", std::to_string(new_build.size()) } }, new_build };
            return Reply { 404 };
        });
        start("1.4.2");
    }
    void TearDown() override { fs::remove_all(root); }

    // Each call builds a new app with a new plugin, so earlier updates are forgotten and ids start
    // at 1 again. `description` is left as it is.
    void start(const std::string& version, const fs::path& pubkey = kTestData / "dev-update.pub")
    {
        shell::AppContext context;
        context.config.version = version;
        context.config.plugins["updater"]
            = { { "active", true }, { "endpoints", { server.url("/updates/latest.json") } }, { "pubkey", to_base64(read(pubkey)) } };
        app = std::make_unique<FakeApp>(root, std::move(context));
        app->mutable_context().authority
            = shell::fakes::grant({ "plugin:updater|check", "plugin:updater|download", "plugin:updater|install", "plugin:updater|download_and_install" });
        app->router().add_plugin(plugin());
    }

    // A base64-encoded minisign signature file over `bytes`.
    std::string sign(const std::string& bytes, const fs::path& key = kTestData / "dev-update.key", const char* flags = "")
    {
        // Lies in `root`, not in `bin`, so `leftovers` does not count it.
        auto file = root / "to-sign";
        write(file, bytes);
        // The trusted comment given with -t is fixed text that the forged comment test searches
        // for. Input from /dev/null keeps the tool from waiting at a prompt.
        auto command
            = fmt::format("minisign -S -q {} -s '{}' -m '{}' -x '{}.minisig' -t 'pelmora 1.5.0' </dev/null", flags, key.string(), file.string(), file.string());
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return to_base64(read(file.string() + ".minisig"));
    }

    // Temporary downloads are created in the executable's folder, so anything else found there was
    // left behind by the updater.
    std::vector<fs::path> leftovers() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(executable.parent_path()))
            if (entry.path() != executable)
                files.push_back(entry.path());
        return files;
    }
};

TEST_F(Updates, a_newer_release_is_found_downloaded_verified_and_installed)
{
    auto update = app->call("plugin:updater|check");
    ASSERT_TRUE(update) << update.error();
    EXPECT_EQ(*update,
        Json({ { "available", true }, { "body", "Faster uploads" }, { "currentVersion", "1.4.2" }, { "date", "2026-12-01T10:00:00Z" }, { "rid", 1 },
            { "version", "1.5.0" } }));

    // The 9 after the channel prefix is the channel id that the messages below must carry.
    EXPECT_EQ(app->call("plugin:updater|download_and_install", { { "rid", 1 }, { "onEvent", "__CHANNEL__:9" } }), Json(nullptr));
    EXPECT_EQ(read(executable), new_build);
    // The new file must have the old one's 0750.
    EXPECT_EQ(fs::status(executable).permissions(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_TRUE(leftovers().empty());

    auto messages = app->channel_messages();
    // Started, at least one Progress, and Finished. An ASSERT, since `front` and `back` need a
    // non-empty list.
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages.front().second, Json::parse(fmt::format(R"({{"event":"Started","data":{{"contentLength":{}}}}})", new_build.size())));
    EXPECT_EQ(messages.back().second, Json::parse(R"({"event":"Finished"})"));
    std::uint64_t received = 0;
    // Skips the first and the last message, which are checked above.
    for (std::size_t i = 1; i + 1 < messages.size(); ++i) {
        EXPECT_EQ(messages[i].first, 9u);
        EXPECT_EQ(messages[i].second["event"], "Progress");
        received += messages[i].second["data"]["chunkLength"].get<std::uint64_t>();
    }
    // Holds only if the rest below the 64 KiB step is reported too, before "Finished".
    EXPECT_EQ(received, new_build.size());
}

// Covers the order the ids enforce: install is refused before the download, and again once the
// update is installed.
TEST_F(Updates, download_then_install_as_two_steps_and_the_legacy_signature_form)
{
    // The -l flag makes the tool write its legacy signature; the default form is covered by the
    // test above.
    description["platforms"][kPlatform]["signature"] = sign(new_build, kTestData / "dev-update.key", "-l");
    ASSERT_TRUE(app->call("plugin:updater|check"));
    EXPECT_EQ(app->call("plugin:updater|install", { { "rid", 1 } }), fail("Update 1 has not been downloaded"));
    EXPECT_EQ(app->call("plugin:updater|download", { { "rid", 1 } }), Json(nullptr));
    // Downloading alone must not touch the executable.
    EXPECT_EQ(read(executable), "old build");
    EXPECT_EQ(app->call("plugin:updater|install", { { "rid", 1 } }), Json(nullptr));
    EXPECT_EQ(read(executable), new_build);
    EXPECT_EQ(app->call("plugin:updater|install", { { "rid", 1 } }), fail("Unknown update 1: check for updates first"));
}

TEST_F(Updates, the_same_or_an_older_release_is_no_update)
{
    // The last two pairs are less obvious: 1.5.0-rc.1 comes before 1.5.0, and v1.5.0+build.7
    // equals it, since the leading v and the build part do not count.
    for (auto [running, published] : std::vector<std::pair<const char*, const char*>> {
             { "1.5.0", "1.5.0" }, { "1.5.1", "1.5.0" }, { "2.0.0", "1.5.0" }, { "1.5.0", "1.5.0-rc.1" }, { "1.5.0", "v1.5.0+build.7" } }) {
        description["version"] = published;
        start(running);
        EXPECT_EQ(app->call("plugin:updater|check"), Json(nullptr)) << running << " " << published;
    }
    // A check that finds nothing newer stores nothing, so even id 1 is unknown.
    EXPECT_EQ(app->call("plugin:updater|download_and_install", { { "rid", 1 } }), fail("Unknown update 1: check for updates first"));
}

TEST_F(Updates, a_download_that_fails_verification_is_refused_and_nothing_is_overwritten)
{
    auto other_key = root / "other.key";
    auto other_pub = root / "other.pub";
    // -W makes a key without a password, so `sign` can use it unattended.
    ASSERT_EQ(std::system(fmt::format("minisign -G -W -f -p '{}' -s '{}' >/dev/null", other_pub.string(), other_key.string()).c_str()), 0);
    auto lines = *minisign::decode_base64(sign(new_build));
    auto forged_comment = lines;
    // The old and the new text are both 30 characters long, so only the version digits change. The
    // signature over the file still fits; the second one, which covers the trusted comment, no
    // longer does.
    forged_comment.replace(forged_comment.find("trusted comment: pelmora 1.5.0"), 30, "trusted comment: pelmora 9.9.9");

    struct Case {
        std::string signature;
        const char* cause;
    };
    // In order: a signature over other bytes, one by another key, an altered trusted comment, and
    // text that is no signature at all. The last fails before anything is fetched.
    for (const auto& [signature, cause] : std::vector<Case> {
             { sign("something else"), "the signature does not match the file" },
             { sign(new_build, other_key), "the signature was made with another key" },
             { to_base64(forged_comment), "the signature's trusted comment does not match" },
             { to_base64("untrusted comment: x\nnot a signature\n"), "the signature is not in the minisign format" },
         }) {
        description["platforms"][kPlatform]["signature"] = signature;
        start("1.4.2");
        auto update = app->call("plugin:updater|check");
        ASSERT_TRUE(update);
        // The id is taken from the answer instead of assuming 1.
        EXPECT_EQ(app->call("plugin:updater|download_and_install", { { "rid", (*update)["rid"] } }),
            fail(std::string("Update signature verification failed: ") + cause));
        EXPECT_EQ(read(executable), "old build");
        // The refused download must be gone as well.
        EXPECT_TRUE(leftovers().empty());
    }
}

TEST_F(Updates, a_malformed_description_or_a_failing_endpoint_is_an_error)
{
    struct Case {
        std::function<void(Json&)> change;
        std::string error;
    };
    // Each case spoils one thing in an otherwise valid description; the last replaces the whole
    // document with an array.
    for (const auto& [change, error] : std::vector<Case> {
             { [](Json& d) { d.erase("version"); }, "Invalid update description: missing `version`" },
             { [](Json& d) { d["version"] = "1.5"; }, "Invalid update description: version `1.5` is not a semantic version" },
             { [](Json& d) { d["platforms"].erase(kPlatform); }, std::string("Invalid update description: no entry for platform ") + kPlatform },
             { [](Json& d) { d["platforms"][kPlatform]["url"] = "file:///etc/passwd"; }, "Invalid update description: `url` is not an http or https URL" },
             { [](Json& d) { d = Json::array(); }, "Invalid update description: not a JSON object" },
         }) {
        // Undoes the change of the case before, so each error has a single cause.
        SetUp();
        change(description);
        EXPECT_EQ(app->call("plugin:updater|check"), fail(error));
    }

    // Status 200 with a body that is not JSON must fail as a bad description, not as a failed
    // request.
    server.set_handler([](const RecordedRequest&) { return Reply { 200, {}, "<html>" }; });
    EXPECT_EQ(app->call("plugin:updater|check"), fail("Invalid update description: not JSON"));
    // Only one endpoint is configured, so its own error is the one reported.
    server.set_handler([](const RecordedRequest&) { return Reply { 503 }; });
    EXPECT_EQ(app->call("plugin:updater|check"), fail("Update endpoint " + server.url("/updates/latest.json") + " answered status 503"));
    EXPECT_EQ(read(executable), "old build");
}

// Key and signature texts often end in a line break; only trailing white space is forgiven.
TEST(Minisign, base64_text_may_end_in_white_space)
{
    // "aGk=" is "hi"; carriage return, line feed and space are accepted after it.
    EXPECT_EQ(minisign::decode_base64("aGk=\r\n \n"), "hi");
    // Refused are white space in front or inside, a tab even at the end, and missing padding.
    for (auto bad : { " aGk=", "aG k=", "aGk=\t", "aGk" })
        EXPECT_FALSE(minisign::decode_base64(bad)) << bad;
}

TEST(Versions, follow_semantic_version_precedence)
{
    // Strictly ascending. beta.2 before beta.11 and 1.4.2 before 1.4.10 would fail if numbers were
    // compared as text.
    const char* ordered[] = { "1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta", "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc.1", "1.0.0", "1.0.1",
        "1.4.2", "1.4.10", "2.0.0" };
    // Compares neighbours only, so a new entry must go in its proper place.
    for (std::size_t i = 0; i + 1 < std::size(ordered); ++i)
        EXPECT_LT(Version::parse(ordered[i])->compare(*Version::parse(ordered[i + 1])), 0) << ordered[i] << " < " << ordered[i + 1];
    EXPECT_EQ(Version::parse("v1.2.3+abc")->compare(*Version::parse("1.2.3")), 0);
    // Too few or too many parts, leading zeros, a letter in the core, and an empty pre-release are
    // each refused; so is an empty text.
    for (auto bad : { "1.2", "1.2.3.4", "01.2.3", "1.2.x", "1.2.3-", "1.2.3-01", "" })
        EXPECT_FALSE(Version::parse(bad)) << bad;
}

}  // namespace
}  // namespace pelmora::plugins::updater
