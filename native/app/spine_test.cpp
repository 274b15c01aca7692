// The page's view of the spine: the real resolved capability in front of the real dispatcher.
#include <gtest/gtest.h>

#include "app/app_context.hpp"
#include "app/builder.hpp"
#include "app/dispatcher.hpp"
#include "app/own_plugins.hpp"
#include "app/run.hpp"
#include "core/panic.hpp"
#include "auth/auth_state.hpp"
#include "auth/credential_store_memory.hpp"
#include "shell/testing/fake_app.hpp"
#include "shell/testing/no_assets.hpp"

using namespace pelmora;
using namespace pelmora::shell;
using fakes::NoAssets;

namespace {

// Combines the application's own context and command table with a fake shell, so a call meets the
// same permissions as one from the page. Of the plug-ins only orientation is added here; tests
// that need others add them themselves.
struct SpineTest : ::testing::Test {
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("pelmora-spine-" + std::to_string(::getpid()));
    fakes::FakeApp app { root, app::build_app_context(std::make_shared<NoAssets>()) };

    void SetUp() override
    {
        // The in-memory store keeps these tests away from the machine's real credentials.
        app.state().manage(std::make_shared<auth::AuthState>(std::make_shared<auth::MemoryCredentialStore>()));
        app.router().set_commands(app::command_table());
        app.router().add_plugin(app::orientation_plugin());
    }
    void TearDown() override { std::filesystem::remove_all(root); }
};

}  // namespace

TEST_F(SpineTest, granted_own_commands_reach_their_handlers)
{
    // JSON null is a successful answer here; a refused call would carry an error instead of a
    // value.
    EXPECT_EQ(app.call("take_pending_native_crash").value(), nullptr);
    EXPECT_EQ(app.call("stop_auth_refresh_scheduler").value(), nullptr);
    // Every granted own command passes the check; one that no module answers yet is "not found".
    for (const auto& [key, entries] : app.context().authority.allowed) {
        // Plug-in commands are skipped because the fixture registers almost none of them, and the
        // two named commands were already called above.
        if (key.rfind("plugin:", 0) == 0 || key == "take_pending_native_crash" || key == "stop_auth_refresh_scheduler")
            continue;
        // The empty arguments may well make a handler fail. That is accepted: only the wording of
        // a permission refusal counts as a failure here.
        auto answer = app.call(key, Json::object());
        if (!answer) {
            EXPECT_EQ(answer.error().find("not allowed by ACL"), std::string::npos) << key << ": " << answer.error();
        }
    }
}

TEST_F(SpineTest, each_platform_only_command_is_refused_before_it_runs)
{
    for (const char* name : { "system_share_text", "system_share_file", "set_keep_screen_on", "set_video_fullscreen", "request_app_review", "get_fcm_token",
             "are_notifications_enabled", "request_notification_permission", "open_notification_settings", "set_notification_badge_count", "lock_landscape",
             "unlock_orientation", "plugin:orientation|lock_landscape", "plugin:orientation|unlock_orientation", "sign_in_with_apple",
             "start_ios_camera_recording" }) {
        // One set of arguments serves all the names, with the keys the different commands might
        // look for.
        auto answer = app.call(name, { { "text", "t" }, { "path", "/p" }, { "enabled", true }, { "count", 1 } });
        ASSERT_FALSE(answer) << name;
        // The exact text, such as "Command lock_landscape not allowed by ACL", rules out an error
        // from a handler. The orientation plug-in is registered, so its two commands are not
        // refused for want of a plug-in.
        EXPECT_EQ(answer.error(), std::string("Command ") + name + " not allowed by ACL");
    }
}

TEST(Builder, registers_plugins_in_set_up_order)
{
    auto builder = app::make_builder();
    std::vector<std::string> names;
    for (const auto& plugin : builder.plugins())
        names.push_back(plugin.name);
    // The whole list is compared, so a plug-in that is added or moved has to be changed here too.
    // "vault" is absent because the start-up hook adds it later.
    EXPECT_EQ(names,
        (std::vector<std::string> { "app", "event", "path", "resources", "updater", "process", "single-instance", "deep-link", "opener", "http", "shell", "os",
            "dialog", "fs", "sql", "orientation", "app-review", "push-notifications", "video-trim", "video-inference" }));
    auto state = builder.state()->try_get<auth::AuthState>();
    ASSERT_TRUE(state);
    // The state exists before the start-up hook has run, but it holds neither tokens nor a token
    // path until then.
    EXPECT_EQ(auth::snapshot_auth_tokens(*state).value(), std::nullopt);
    EXPECT_EQ(*state->token_path->lock().value(), std::nullopt);
    EXPECT_TRUE(builder.commands().contains("take_pending_native_crash"));
    EXPECT_TRUE(builder.setup_hook());
}

TEST(ContextThread, builds_on_a_thread_with_an_eight_mebibyte_stack)
{
    // Starts at zero, so the check below also fails if the callable never runs. The other thread
    // writes it before the context it returns can reach this one, so no lock is needed.
    std::size_t stack = 0;
    auto context = app::build_context_on_thread(std::make_shared<NoAssets>(), [&](std::shared_ptr<const AssetProvider> assets) {
        pthread_attr_t attributes;
        // Reads the attributes of the running thread, a GNU extension; they have to be destroyed
        // after use.
        pthread_getattr_np(pthread_self(), &attributes);
        pthread_attr_getstacksize(&attributes, &stack);
        pthread_attr_destroy(&attributes);
        return app::build_app_context(std::move(assets));
    });
    // Compared with "at least" because the system may give a thread more stack than was asked for.
    EXPECT_GE(stack, 8u * 1024 * 1024);
    EXPECT_EQ(context.config.product_name, "Pelmora");
    EXPECT_TRUE(context.assets);
}

TEST(ContextThreadDeathTest, a_panicking_construction_exits_with_status_101)
{
    // In this style the child process runs the test binary afresh instead of continuing from a
    // fork, which suits code that starts threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The lambda needs its return type spelled out, since it panics without returning a context.
    // The text is matched against the child's standard error.
    EXPECT_EXIT(app::build_context_on_thread(std::make_shared<NoAssets>(), [](std::shared_ptr<const AssetProvider>) -> AppContext { panic("broken table"); }),
        ::testing::ExitedWithCode(101), "the generated application context panicked during creation");
}

TEST_F(SpineTest, a_command_with_two_entries_runs_once_per_call)
{
    // A precondition: with a single entry the run count below would prove nothing about
    // duplicates.
    ASSERT_EQ(app.context().authority.allowed.at("plugin:fs|exists").size(), 2u);
    int runs = 0;
    auto exists = [&](Call& call) -> Result<Json> {
        ++runs;
        // Both entries are unscoped; the plug-in's global scope comes once.
        return call.access.command_scope.allow.empty() && !call.access.global_scope.allow.empty();
    };
    app.router().add_plugin(Plugin { "fs", {}, CommandTable({ { "exists", Runs::Inline, exists } }) });
    EXPECT_EQ(app.call("plugin:fs|exists", { { "path", "/x" } }).value(), true);
    // Permission entries are alternatives for one call, not separate calls, so two entries still
    // give one run.
    EXPECT_EQ(runs, 1);
}

TEST_F(SpineTest, failures_that_quote_page_input_quote_it_clipped)
{
    auto builder = app::make_builder();
    // The plug-ins are moved out of the builder, which serves only as their source and is not used
    // again.
    for (auto& plugin : builder.plugins())
        app.router().add_plugin(std::move(plugin));
    // Opened first so that the later cases naming "sqlite:offline.db" fail on their query and not
    // on a database that was never loaded.
    ASSERT_TRUE(app.call("plugin:sql|load", { { "db", "sqlite:offline.db" } }));

    // 5 << 20 is 5,242,880 bytes, far above the limit of 1000 checked below, so an unclipped
    // quotation cannot go unnoticed.
    const std::string huge(5 << 20, 'a');
    // A path made only of separators has no parent and no last component, which makes dirname and
    // basename fail.
    const std::string slashes(5 << 20, '/');
    const Json video_opts = { { "opts", Json::object() }, { "onProgress", "__CHANNEL__:1" } };
    // Takes its arguments by value and merges the extra keys into that copy, so the shared options
    // stay unchanged between cases.
    const auto with = [](Json args, const Json& more) {
        args.update(more);
        return args;
    };
    struct Case {
        const char* command;
        Json args;
    };
    const std::vector<Case> cases {
        { "plugin:opener|open_url", { { "url", "javascript:" + huge } } },
        { "plugin:opener|open_path", { { "path", "/" + huge } } },
        { "plugin:opener|reveal_item_in_dir", { { "path", "/" + huge } } },
        { "plugin:http|fetch", { { "method", "GET" }, { "url", "https://refused.example/" + huge } } },
        { "plugin:http|fetch", { { "method", huge }, { "url", "https://refused.example/" } } },
        { "plugin:path|extname", { { "path", huge } } },
        { "plugin:path|dirname", { { "path", slashes } } },
        { "plugin:path|basename", { { "path", slashes } } },
        { "plugin:path|resolve_directory", { { "directory", huge } } },
        { "plugin:shell|open", { { "path", huge } } },
        { "plugin:fs|read_text_file", { { "path", "/" + huge } } },
        { "plugin:sql|load", { { "db", huge } } },
        { "plugin:sql|load", { { "db", "sqlite:/" + huge } } },
        { "plugin:sql|select", { { "db", "sqlite:" + huge }, { "query", "SELECT 1" } } },
        { "plugin:sql|select", { { "db", "sqlite:offline.db" }, { "query", "SELECT '" + huge } } },
        { "plugin:sql|execute", { { "db", "sqlite:offline.db" }, { "query", "SELECT * FROM " + huge } } },
        { "offline_db_transaction", { { "dbPath", "sqlite:offline.db" }, { "statements", { { { "query", "SELECT '" + huge } } } } } },
        { "validate_video_frames", with({ { "path", huge } }, video_opts) },
        { "validate_video_frames", with({ { "path", "/" + huge } }, video_opts) },
    };
    for (const auto& c : cases) {
        auto answer = app.call(c.command, c.args);
        ASSERT_FALSE(answer) << c.command;
        // The failure output is itself cut to 300 bytes; otherwise a missing clip would print
        // megabytes.
        EXPECT_LT(answer.error().size(), 1000u) << c.command << ": " << answer.error().substr(0, 300);
        // The size limit alone would also accept a message that drops the input; this asks for the
        // byte count that marks a clipped quotation.
        EXPECT_NE(answer.error().find(" bytes)"), std::string::npos) << c.command << ": " << answer.error().substr(0, 300);
    }
}
