/*
 * Drives the start-up hook and the two deep-link forwarders against a fake application whose
 * directories lie under a temporary root. The fixture registers a sign-in state backed by an
 * in-memory credential store before each test, because the hook takes that state from the
 * application. Tests then compare the collected lines, the files on disk, the token path and the
 * events the application recorded. Where links are opened, a DeepLinks object has to be managed
 * before the hook runs, since the hook is what subscribes to it.
 */
#include "app/setup.hpp"

#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/crash_record.hpp"
#include "auth/auth_state.hpp"
#include "auth/credential_store_memory.hpp"
#include "plugins/deep_link/deep_links.hpp"
#include "shell/startup_gate.hpp"
#include "shell/testing/fake_app.hpp"

using namespace pelmora;
using namespace pelmora::app;
namespace fs = std::filesystem;

namespace {

// Members are initialised in declaration order, and that order counts: `app` is built from `root`,
// `state` from `store`, and `data` from `app`.
struct SetupTest : ::testing::Test {
    // The process id keeps test processes that run side by side out of each other's folders. Tests
    // within one process share the path, so TearDown has to remove it.
    fs::path root = fs::temp_directory_path() / ("pelmora-setup-" + std::to_string(::getpid()));
    shell::fakes::FakeApp app { root };
    // Kept under its concrete type so that a test can still set `read_error` or `data` after
    // `state` has been given the store.
    std::shared_ptr<auth::MemoryCredentialStore> store = std::make_shared<auth::MemoryCredentialStore>();
    std::shared_ptr<auth::AuthState> state = std::make_shared<auth::AuthState>(store);
    std::vector<std::string> lines;
    // Resolved once at construction, so it stays valid even when a test replaces the application's
    // paths later.
    fs::path data = app.paths().app_data().value();

    void SetUp() override { app.state().manage(state); }
    void TearDown() override
    {
        // A test may leave behind a panic hook that refers to its own locals, or a recorder that
        // writes below `root`; neither may outlive the test.
        set_panic_hook(default_panic_hook);
        fs::remove_all(root);
    }
    Result<void> setup()
    {
        return on_app_setup(app, [this](const std::string& line) { lines.push_back(line); });
    }
    void write_legacy(std::string_view text)
    {
        fs::create_directories(data);
        std::ofstream(data / "auth-tokens.json", std::ios::binary) << text;
    }
    // Copies the path out while the temporary lock guard still exists. An empty answer means that
    // persistence was not configured.
    std::optional<fs::path> token_path() { return *state->token_path->lock().value(); }
};

}  // namespace

TEST_F(SetupTest, no_stored_record_writes_nothing_and_sets_the_token_path)
{
    ASSERT_TRUE(setup());
    EXPECT_TRUE(lines.empty());
    // The path is set although no token file exists yet.
    EXPECT_EQ(token_path(), data / "auth-tokens.json");
    EXPECT_EQ(auth::snapshot_auth_tokens(*state).value(), std::nullopt);
    // The vault joined the running application.
    EXPECT_TRUE(app.router().has_plugin("vault"));
}

TEST_F(SetupTest, legacy_token_files_that_fail)
{
    struct Case {
        const char* content;
        std::string line_start;
        bool file_remains;
    };
    // "{}" is valid JSON without the required field and "not json" does not parse, so both files
    // are removed. The bytes FF and FE cannot occur in UTF-8, so reading itself fails and the file
    // stays.
    for (const auto& c : std::vector<Case> {
             { "{}", "Stored auth tokens were invalid, removing them: missing field `token`", false },
             { "not json", "Stored auth tokens were invalid, removing them: ", false },
             { "\xFF\xFE{}", "Failed to read stored auth tokens: stream did not contain valid UTF-8", true },
         }) {
        SCOPED_TRACE(c.content);
        // The cases share one fixture: without this the count below would include the lines of
        // earlier cases.
        lines.clear();
        fs::remove_all(root);
        write_legacy(c.content);
        ASSERT_TRUE(setup());
        ASSERT_EQ(lines.size(), 1u);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test; whatever detail follows the prefix is left open.
        EXPECT_EQ(lines[0].rfind(c.line_start, 0), 0u) << lines[0];
        EXPECT_EQ(fs::exists(data / "auth-tokens.json"), c.file_remains);
        EXPECT_EQ(auth::snapshot_auth_tokens(*state).value(), std::nullopt);
    }
}

TEST_F(SetupTest, an_unreadable_credential_store_is_reported_once)
{
    store->read_error = "The name org.freedesktop.secrets was not provided by any .service files";
    // A credential store that cannot be read costs one line, not the start: the hook still
    // succeeds.
    ASSERT_TRUE(setup());
    EXPECT_EQ(lines, std::vector<std::string> { "Failed to read stored auth tokens: The name org.freedesktop.secrets was not provided by any .service files" });
}

TEST_F(SetupTest, a_data_directory_that_cannot_be_created_still_installs_the_crash_recorder)
{
    fs::create_directories(root);
    // A regular file in the folder's place makes creation fail whatever the user's permissions
    // are, even for root.
    std::ofstream(root / "data") << "a file where the data folder should be";
    auto links = std::make_shared<plugins::deep_link::DeepLinks>();
    app.state().manage(links);
    auto done = setup();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Failed to configure auth token persistence: Failed to create auth data dir: ", 0), 0u) << lines[0];
    EXPECT_EQ(token_path(), std::nullopt);

    // The recorder is in place; its write fails silently and the previous hook still runs.
    EXPECT_FALSE(catch_panic([] { panic("after setup"); }));
    // A path that leads through a regular file counts as not existing, so this check answers false
    // instead of throwing.
    EXPECT_FALSE(fs::exists(data / kCrashFileName));

    // The vault reads its salt only when the page first uses it: it still joins, and deep links
    // are still forwarded.
    ASSERT_TRUE(done) << done.error();
    EXPECT_TRUE(app.router().has_plugin("vault"));
    links->open_urls({ "pelmora://x" });
    ASSERT_EQ(app.events().size(), 1u);
    // The extra parentheses keep the macro from splitting the braced pair at its comma.
    EXPECT_EQ(app.events()[0], (std::pair<std::string, Json> { "deep-link", "pelmora://x" }));
}

TEST_F(SetupTest, a_vault_that_cannot_be_added_fails_the_hook_before_any_deep_link_subscription)
{
    // An application that refuses every further plug-in.
    struct RefusingApp : shell::fakes::FakeApp {
        using FakeApp::FakeApp;
        Result<void> add_plugin(shell::Plugin) override { return fail("no further plug-ins"); }
    };
    RefusingApp refusing { root };
    // This application has a state registry of its own, so what the fixture's `app` manages has to
    // be registered again.
    refusing.state().manage(state);
    auto links = std::make_shared<plugins::deep_link::DeepLinks>();
    refusing.state().manage(links);

    auto done = on_app_setup(refusing, [this](const std::string& line) { lines.push_back(line); });
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error(), "no further plug-ins");
    // The link is opened after the failure; no event follows, which shows that the hook adds the
    // vault before it subscribes.
    links->open_urls({ "pelmora://x" });
    EXPECT_TRUE(refusing.events().empty());
}

TEST_F(SetupTest, a_panic_after_the_recorder_is_installed_leaves_a_record)
{
    // Unlike the fixture's application, this one manages no sign-in state, so the hook panics, and
    // by then the recorder is already installed.
    shell::fakes::FakeApp bare { root };
    fs::create_directories(data);
    EXPECT_FALSE(catch_panic([&] { (void)on_app_setup(bare, [](const std::string&) {}); }));
    EXPECT_TRUE(fs::exists(data / kCrashFileName));
}

TEST_F(SetupTest, an_unresolvable_data_directory_panics_without_a_record)
{
    app.set_paths(shell::Paths("id", {}));
    std::string message;
    // The hook runs before catch_panic answers, so `message` is filled by the time it is compared.
    set_panic_hook([&](const PanicInfo& info) { message = info.message; });
    EXPECT_FALSE(catch_panic([&] { (void)setup(); }));
    EXPECT_EQ(message, "could not resolve app data path: unknown data directory");
}

TEST_F(SetupTest, deep_links_and_second_launches_reach_the_page)
{
    auto links = std::make_shared<plugins::deep_link::DeepLinks>();
    app.state().manage(links);
    ASSERT_TRUE(setup());
    links->open_urls({ "pelmora://a", "PELMORA://b/./c" });
    forward_second_instance_links(app, { "/usr/bin/pelmora", "--flag", "PELMORA://c", "pelmora://d/./e", "https://x.test" }, "/");
    // Opened URLs arrive normalised, a second launch's arguments as they were given.
    std::vector<std::pair<std::string, Json>> expected
        = { { "deep-link", "pelmora://a" }, { "deep-link", "pelmora://b/c" }, { "deep-link", "pelmora://d/./e" } };
    EXPECT_EQ(app.events(), expected);
}

TEST_F(SetupTest, an_opened_url_payload_is_forwarded_whole_or_not_at_all)
{
    const std::string shared = "pelmora://shared-analysis?token=" + std::string(64, 'a');
    struct Case {
        const char* name;
        Json payload;
        std::vector<std::string> emitted;
    };
    // A valid link followed by a number emits nothing, so the whole array has to be checked before
    // the first event goes out. The https case shows that this path is not limited to the
    // application's own scheme.
    const std::vector<Case> cases {
        { "one shared-analysis link", Json::array({ shared }), { shared } },
        { "links in order", Json::array({ "HTTPS://Example.COM/x/../y", shared }), { "https://example.com/y", shared } },
        { "a link and a number", Json::array({ shared, 5 }), {} },
        { "a single link instead of an array", Json(shared), {} },
        { "an element that is no URL", Json::array({ shared, "shared-analysis?token=1" }), {} },
        { "an object", Json { { "url", shared } }, {} },
        { "an empty array", Json::array(), {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Events accumulate in an application, so each case gets a new one.
        shell::fakes::FakeApp fresh { root };
        forward_deep_links(fresh, c.payload);
        std::vector<std::pair<std::string, Json>> expected;
        for (const auto& url : c.emitted)
            expected.emplace_back("deep-link", url);
        EXPECT_EQ(fresh.events(), expected);
    }
}

TEST_F(SetupTest, a_second_launch_forwards_only_arguments_with_the_exact_prefix)
{
    const std::string link = "pelmora://shared-analysis?token=" + std::string(64, 'F');
    forward_second_instance_links(app, { "/opt/pelmora/pelmora", "--automation", link, "PELMORA://shared-analysis?token=1", "pelmora://" }, "/tmp");
    std::vector<std::pair<std::string, Json>> expected = { { "deep-link", link }, { "deep-link", "pelmora://" } };
    EXPECT_EQ(app.events(), expected);
}

TEST_F(SetupTest, page_calls_made_while_the_hook_runs_are_answered_after_it)
{
    // Gives the hook a record to load; without it the command would answer false even after
    // set-up.
    store->data = auth::write_auth_token_json(auth::AuthTokenData { "t", "r", 1, "u1", std::nullopt, std::nullopt }).value();
    // Answers whether the stored sign-in is in place when the command runs.
    app.mutable_context().authority = shell::fakes::grant({ "signed_in" });
    app.router().set_commands(shell::CommandTable(
        { { "signed_in", shell::Runs::Inline, [this](shell::Call&) -> Result<Json> { return auth::snapshot_auth_tokens(*state).value().has_value(); } } }));
    std::vector<Json> answers;
    shell::StartupGate gate([this](shell::Invoke invoke) { app.router().dispatch(std::move(invoke), app); });
    const auto page_call = [&answers] {
        shell::Invoke invoke;
        invoke.command = "signed_in";
        invoke.window_label = invoke.webview_label = "main";
        invoke.from_local_origin = invoke.from_main_frame = true;
        // An error is stored as its text, so a refused call shows its reason in the comparison.
        invoke.responder = shell::Responder([&answers](Result<Json> answer) { answers.push_back(answer ? *answer : Json(answer.error())); });
        return invoke;
    };

    // The shell runs the hook with the gate closed: what the main loop delivers meanwhile waits.
    gate.submit(page_call());
    ASSERT_TRUE(setup());
    EXPECT_TRUE(answers.empty());
    gate.open();
    // The command runs inline, so its answer is there as soon as the gate has opened. Had it run
    // before the hook loaded the record, it would be false.
    EXPECT_EQ(answers, std::vector<Json> { true });
    // With the gate open, a call goes straight through without waiting.
    gate.submit(page_call());
    EXPECT_EQ(answers, (std::vector<Json> { true, true }));
}
