/*
 * Drives the router through a fake application and checks answers and exact error texts, then
 * tests the responder by itself. The fixture grants some commands that have no handler, so a
 * refusal by permission and a missing command can be told apart. SetUp runs afresh for each
 * fixture test, so a test may replace the command table without affecting the others.
 */
#include "shell/router.hpp"

#include <gtest/gtest.h>

#include "shell/testing/fake_app.hpp"

using namespace pelmora;
using namespace pelmora::shell;

namespace {

struct RouterTest : ::testing::Test {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "pelmora-router-test";
    fakes::FakeApp app { root };

    void SetUp() override
    {
        // The grants for "plugin:demo|missing" and "granted_but_unknown" have no handler on
        // purpose: they pass the permission check and so reach the "not found" answer, one in the
        // plug-in's table and one in the application's.
        app.mutable_context().authority = fakes::grant({ "echo", "plugin:demo|ping", "plugin:demo|missing", "granted_but_unknown" });
        app.router().set_commands(CommandTable({ { "echo", Runs::Inline, [](Call& call) -> Result<Json> { return call.invoke.args; } } }));
        app.router().add_plugin(Plugin { "demo", {}, CommandTable({ { "ping", Runs::Inline, [](Call&) -> Result<Json> { return "pong"; } } }) });
    }
};

}  // namespace

TEST_F(RouterTest, granted_commands_reach_their_handlers)
{
    EXPECT_EQ(app.call("echo", { { "a", 1 } }).value(), (Json { { "a", 1 } }));
    EXPECT_EQ(app.call("plugin:demo|ping").value(), "pong");
}

TEST_F(RouterTest, refusals_and_unknown_commands_have_exact_texts)
{
    struct Case {
        std::string command;
        std::string error;
    };
    // "Echo" differs from the granted "echo" by case alone, so its refusal shows that command
    // names are case-sensitive. "plugin:demo|other" has neither grant nor handler and gets the ACL
    // text, because permission is checked before the lookup.
    for (const auto& c : std::vector<Case> {
             { "not_granted", "Command not_granted not allowed by ACL" },
             { "Echo", "Command Echo not allowed by ACL" },
             { "plugin:demo|other", "Command plugin:demo|other not allowed by ACL" },
             { "granted_but_unknown", "Command granted_but_unknown not found" },
             { "plugin:demo|missing", "Command plugin:demo|missing not found" },
         }) {
        auto answer = app.call(c.command);
        ASSERT_FALSE(answer) << c.command;
        EXPECT_EQ(answer.error(), c.error);
    }
}

TEST_F(RouterTest, calls_from_another_window_or_frame_are_refused_before_any_handler)
{
    bool ran = false;
    // Replaces the fixture's whole table, so "echo" is still granted but now records whether it
    // ran.
    app.router().set_commands(CommandTable({ { "echo", Runs::Inline, [&](Call&) -> Result<Json> {
                                                  ran = true;
                                                  return nullptr;
                                              } } }));
    // One condition is broken per round: 0 changes the window label, 1 the frame, 2 the origin.
    // The label is judged by resolve_access, the other two by the router's own check before it,
    // yet the three answers must read the same.
    for (auto variant : { 0, 1, 2 }) {
        std::optional<Result<Json>> answer;
        Invoke invoke;
        invoke.command = "echo";
        invoke.window_label = variant == 0 ? "other" : "main";
        invoke.from_main_frame = variant != 1;
        invoke.from_local_origin = variant != 2;
        invoke.responder = Responder([&](Result<Json> r) { answer = std::move(r); });
        app.router().dispatch(std::move(invoke), app);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->error(), "Command echo not allowed by ACL");
    }
    EXPECT_FALSE(ran);
}

// The text sink receives the record already serialised, so "zeta" stays before "alpha" and "y"
// before "b". The later resolve must leave no second entry in texts, as a responder answers once.
TEST(Responder, an_ordered_record_keeps_its_member_order_as_text_and_answers_once)
{
    std::vector<Result<std::string>> texts;
    auto responder = Responder::with_text_sink([&](Result<std::string> text) { texts.push_back(std::move(text)); });
    OrderedJson record;
    record["zeta"] = 1;
    record["alpha"] = { { "y", 2 }, { "b", 3 } };
    responder.respond_ordered(record);
    responder.resolve(Json { { "late", true } });
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].value(), R"({"zeta":1,"alpha":{"y":2,"b":3}})");

    std::optional<Result<Json>> value;
    // A responder with a value sink turns the ordered record into plain Json. The expected text
    // lists the members in another order and still compares equal.
    Responder([&](Result<Json> answer) { value = std::move(answer); }).respond_ordered(record);
    EXPECT_EQ(value->value(), Json::parse(R"({"alpha":{"b":3,"y":2},"zeta":1})"));
}
