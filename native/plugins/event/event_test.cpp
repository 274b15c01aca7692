/*
 * Drives the event plugin through a fake app and checks what reaches the page's channels and a
 * native listener. The fixture grants the commands, adds the plugin and runs its setup before each
 * test. Channel messages pile up within a test, so later checks count on from the earlier ones.
 */
#include <gtest/gtest.h>

#include "plugin.hpp"
#include "shell/event_hub.hpp"
#include "shell/testing/fake_app.hpp"

using namespace pelmora;
using namespace pelmora::shell;

namespace {

struct EventPluginTest : ::testing::Test {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "pelmora-event-test";
    fakes::FakeApp app { root };

    void SetUp() override
    {
        app.mutable_context().authority = fakes::grant({ "plugin:event|listen", "plugin:event|unlisten", "plugin:event|emit", "plugin:event|emit_to" });
        app.router().add_plugin(plugins::event::plugin());
        ASSERT_TRUE(app.router().setup_plugins(app));
    }
};

}  // namespace

TEST_F(EventPluginTest, emitted_events_reach_each_page_listener_until_it_unlistens)
{
    auto first = app.call("plugin:event|listen", { { "event", "deep-link" }, { "handler", 7 } }).value();
    auto second = app.call("plugin:event|listen", { { "event", "deep-link" }, { "handler", 9 } }).value();
    // This listener has another event name and must stay silent: the emit below yields two
    // messages, not three.
    app.call("plugin:event|listen", { { "event", "other" }, { "handler", 11 } }).value();
    ASSERT_NE(first, second);

    ASSERT_TRUE(app.call("plugin:event|emit", { { "event", "deep-link" }, { "payload", { "pelmora://x" } } }));
    auto messages = app.channel_messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].first, 7u);
    EXPECT_EQ(messages[0].second, (Json { { "event", "deep-link" }, { "id", first }, { "payload", { "pelmora://x" } } }));
    EXPECT_EQ(messages[1].first, 9u);

    ASSERT_TRUE(app.call("plugin:event|unlisten", { { "event", "deep-link" }, { "eventId", first } }));
    ASSERT_TRUE(app.call("plugin:event|emit_to", { { "target", "main" }, { "event", "deep-link" }, { "payload", 1 } }));
    // The list still holds the two earlier messages. emit_to adds just one, for handler 9, because
    // the listener with handler 7 was removed by its id.
    messages = app.channel_messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2].first, 9u);
}

TEST_F(EventPluginTest, native_listeners_share_the_hub)
{
    Json seen;
    // Setup has already put the hub in the app state, so it can be fetched before any command
    // runs. The comparison below relies on emit calling native listeners before it returns.
    app.state().try_get<EventHub>()->listen_native("analysis-upload-progress", [&](const Json& payload) { seen = payload; });
    ASSERT_TRUE(app.call("plugin:event|emit", { { "event", "analysis-upload-progress" }, { "payload", 0.5 } }));
    EXPECT_EQ(seen, 0.5);
}

TEST_F(EventPluginTest, malformed_arguments_are_refused_with_their_texts)
{
    struct Case {
        std::string command;
        Json args;
        std::string error;
    };
    // The unlisten case lacks an eventId as well, yet its text names the event, since the name is
    // checked first.
    for (const auto& c : std::vector<Case> {
             { "plugin:event|listen", { { "event", "a b" }, { "handler", 1 } },
                 "invalid args `event` for command `listen`: Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`." },
             { "plugin:event|listen", { { "event", "ok" } }, "invalid args `handler` for command `listen`: expected a non-negative integer" },
             { "plugin:event|unlisten", { { "event", 3 } }, "invalid args `event` for command `unlisten`: expected a string" },
             { "plugin:event|emit", Json::array(), "invalid args for command `emit`: expected an object" },
         }) {
        auto answer = app.call(c.command, c.args);
        ASSERT_FALSE(answer) << c.command;
        EXPECT_EQ(answer.error(), c.error);
    }
    EXPECT_TRUE(app.channel_messages().empty());
}
