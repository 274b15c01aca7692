/*
 * Calls commands through a fake application and checks the values and error texts that come back.
 * The fixture grants and registers the commands of own_commands(), so the tests reach argument
 * decoding and the handlers themselves. The last test goes past the router and dispatches on a
 * table of its own, to watch in which order two tasks answer.
 */
#include "app/dispatcher.hpp"

#include <future>

#include <asio/steady_timer.hpp>
#include <asio/use_awaitable.hpp>
#include <gtest/gtest.h>

#include "auth/auth_state.hpp"
#include "auth/credential_store_memory.hpp"
#include "shell/testing/fake_app.hpp"

using namespace pelmora;
using namespace pelmora::app;
using namespace pelmora::shell;

namespace {

struct DispatcherTest : ::testing::Test {
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("pelmora-dispatch-" + std::to_string(::getpid()));
    fakes::FakeApp app { root };

    void SetUp() override
    {
        Authority authority;
        // Grants come from the same list as the table, so a new own command is callable here
        // without a change to the fixture.
        for (const auto& command : own_commands())
            authority.allowed[command.name].push_back(CommandEntry { true, {}, { "main" }, {}, std::nullopt });
        // Granted although no command has this spelling, so that names_match_exactly gets past the
        // authority and is answered by the lookup of the name.
        authority.allowed["System_Share_Text"].push_back(CommandEntry { true, {}, { "main" }, {}, std::nullopt });
        app.mutable_context().authority = authority;
        app.router().set_commands(CommandTable(own_commands()));
    }
    void TearDown() override { std::filesystem::remove_all(root); }
};

}  // namespace

TEST_F(DispatcherTest, argument_errors_name_key_command_and_cause)
{
    EXPECT_EQ(app.call("set_keep_screen_on").error(),
        "invalid args `enabled` for command `set_keep_screen_on`: command set_keep_screen_on missing required key enabled");
    // Nothing is converted to a boolean: the number 1, the text "true" and a null under an
    // existing key are all refused.
    for (Json bad : { Json(1), Json("true"), Json(nullptr) }) {
        auto answer = app.call("set_video_fullscreen", { { "enabled", bad } });
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.error().rfind("invalid args `enabled` for command `set_video_fullscreen`: invalid type: ", 0), 0u) << answer.error();
    }
    // The count is a signed 32-bit integer: 2147483648 is one above its range, -2147483649 one
    // below, and 1.5 is not whole. The largest accepted value, 2147483647, is used in the next
    // test.
    for (Json bad : { Json(2147483648LL), Json(-2147483649LL), Json(1.5) }) {
        auto answer = app.call("set_notification_badge_count", { { "count", bad } });
        ASSERT_FALSE(answer) << bad;
        EXPECT_EQ(answer.error().rfind("invalid args `count` for command `set_notification_badge_count`: ", 0), 0u);
    }
    EXPECT_EQ(
        app.call("system_share_text").error(), "invalid args `text` for command `system_share_text`: command system_share_text missing required key text");
}

TEST_F(DispatcherTest, platform_only_commands_answer_their_fixed_values)
{
    EXPECT_EQ(app.call("set_video_fullscreen", { { "enabled", true } }).value(), nullptr);
    EXPECT_EQ(app.call("set_keep_screen_on", { { "enabled", false } }).value(), nullptr);
    EXPECT_EQ(app.call("set_notification_badge_count", { { "count", 2147483647 } }).value(), nullptr);
    EXPECT_EQ(app.call("system_share_text", { { "text", "hi" } }).error(), "Use the platform share API");
    EXPECT_EQ(app.call("system_share_file", { { "path", "/x" } }).error(), "Use the platform share API");
    EXPECT_EQ(app.call("get_fcm_token").value(), (Json { { "token", nullptr } }));
    // A command without arguments ignores what it is sent, be it an unknown key or a list in place
    // of an object.
    EXPECT_EQ(app.call("are_notifications_enabled", { { "anything", 1 } }).value(), true);
    EXPECT_EQ(app.call("are_notifications_enabled", Json::array()).value(), true);
    for (auto name : { "request_app_review", "request_notification_permission", "open_notification_settings" })
        EXPECT_EQ(app.call(name).value(), nullptr) << name;
}

TEST_F(DispatcherTest, names_match_exactly) { EXPECT_EQ(app.call("System_Share_Text", { { "text", "hi" } }).error(), "Command System_Share_Text not found"); }

TEST_F(DispatcherTest, stopping_the_refresh_scheduler_cancels_the_task_and_repeats_harmlessly)
{
    auto state = std::make_shared<auth::AuthState>(std::make_shared<auth::MemoryCredentialStore>());
    // The command is called by name only, so the state has to be registered with the application
    // before the first call.
    app.state().manage(state);
    int cancelled = 0;
    *state->refresh_task->lock().value() = auth::RefreshTask { [&] { ++cancelled; } };
    EXPECT_EQ(app.call("stop_auth_refresh_scheduler").value(), nullptr);
    EXPECT_EQ(app.call("stop_auth_refresh_scheduler").value(), nullptr);
    // Two calls but one cancel: the second call also answers null and must not cancel the same
    // task again.
    EXPECT_EQ(cancelled, 1);
}

TEST_F(DispatcherTest, task_commands_answer_when_they_end_in_any_order)
{
    // "slow" waits for this promise, and only the responder of the first answer fulfils it. A
    // dispatcher that finished one task before starting the next would therefore hang here and not
    // merely report a wrong order.
    std::promise<void> release_slow;
    // A shared future can be copied, so the handler and the lambda inside it each hold their own.
    auto released = release_slow.get_future().share();
    std::vector<CommandSpec> commands;
    commands.push_back(CommandSpec { "slow", Runs::Task, TaskHandler([released](Call& call) -> asio::awaitable<Result<Json>> {
                                        // The wait runs on the pool for blocking work, which
                                        // leaves the runtime free to run "fast" meanwhile.
                                        co_await call.app.runtime().blocking([released] { released.wait(); });
                                        co_return Json("slow");
                                    }) });
    commands.push_back(CommandSpec { "fast", Runs::Task, TaskHandler([](Call&) -> asio::awaitable<Result<Json>> { co_return Json("fast"); }) });
    CommandTable dispatcher(commands);

    std::vector<std::string> order;
    std::mutex mutex;
    std::promise<void> both;
    auto send = [&](const char* name) {
        Invoke invoke;
        invoke.command = name;
        invoke.responder = Responder([&](Result<Json> answer) {
            std::size_t answered = 0;
            {
                // The two answers may come from different threads. The size is read under the same
                // lock as the insertion, so one responder sees 1 and the other 2, and each promise
                // is fulfilled once.
                std::lock_guard lock(mutex);
                order.push_back(answer.value());
                answered = order.size();
            }
            // Outside the lock: the test may end as soon as both answers are in.
            if (answered == 1)
                release_slow.set_value();
            else
                both.set_value();
        });
        EXPECT_TRUE(dispatcher.dispatch(name, invoke, app, Access {}));
    };
    // Sent first although it is expected to answer last, so the order of answers is the reverse of
    // the order of sending.
    send("slow");
    send("fast");
    both.get_future().wait();
    // Needs no lock: both names were added before `both` was fulfilled, and waiting on its future
    // makes them visible here.
    EXPECT_EQ(order, (std::vector<std::string> { "fast", "slow" }));
}
