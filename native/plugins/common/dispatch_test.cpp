/*
 * Registers a small demo plug-in in a fake application and calls it through the router, covering
 * inline and blocking handlers, argument errors, an unknown command, and handlers that throw or
 * panic. The fixture sets this up anew for each test and replaces the process-wide panic hook
 * while it lives.
 */
#include "dispatch.hpp"

#include <gtest/gtest.h>

#include "shell/testing/fake_app.hpp"

using namespace pelmora;
using namespace pelmora::shell;
using namespace pelmora::plugins;

namespace {

struct Dispatch : ::testing::Test {
    fakes::FakeApp app { std::filesystem::temp_directory_path() / "pelmora-dispatch-test" };

    Dispatch()
    {
        // The panics below are intended, so the hook stays silent; the destructor puts the default
        // back for tests that run later.
        set_panic_hook([](const PanicInfo&) {});
        // "unknown" is granted although the plug-in has no such command, so its failure comes from
        // the command look-up and not from a missing grant.
        app.mutable_context().authority = fakes::grant({ "plugin:demo|inline", "plugin:demo|blocking", "plugin:demo|throws",
            "plugin:demo|panics", "plugin:demo|unknown" });
        // Adding one shows that the argument was decoded and not just handed back.
        auto echo = [](Call& call) -> Result<Json> {
            PELMORA_TRY(count, call.args.required<std::int32_t>("count"));
            return count + 1;
        };
        // "throws" raises a JSON library exception, because at() with a key needs an object and
        // "x" is a string; "panics" takes the separate Panic path.
        app.router().add_plugin(Plugin { "demo", {},
            make_invoke({
                { "inline", Runs::Inline, echo },
                { "blocking", Runs::Blocking, echo },
                { "throws", Runs::Blocking, [](Call&) -> Result<Json> { return Json("x").at("missing"); } },
                { "panics", Runs::Inline, [](Call&) -> Result<Json> { panic("broken invariant"); } },
            }) });
    }
    ~Dispatch() override { set_panic_hook(default_panic_hook); }
};

}  // namespace

TEST_F(Dispatch, handlers_answer_on_either_thread_and_decode_with_the_standard_texts)
{
    EXPECT_EQ(app.call("plugin:demo|inline", { { "count", 1 } }).value(), 2);
    EXPECT_EQ(app.call("plugin:demo|blocking", { { "count", 41 } }).value(), 42);
    EXPECT_EQ(app.call("plugin:demo|inline", { { "count", 1.5 } }).error(),
        "invalid args `count` for command `inline`: invalid type: floating point `1.5`, expected i32");
    // 2147483648 is one past the int32 maximum: the right type but out of range, hence "invalid
    // value" where 1.5 gives "invalid type".
    EXPECT_EQ(app.call("plugin:demo|blocking", { { "count", 2147483648 } }).error(),
        "invalid args `count` for command `blocking`: invalid value: integer `2147483648`, expected i32");
    EXPECT_EQ(app.call("plugin:demo|unknown").error(), "Command plugin:demo|unknown not found");
}

TEST_F(Dispatch, a_failing_handler_rejects_its_call_and_the_plugin_keeps_serving)
{
    // Only the failure is checked, as the message is the JSON library's own.
    EXPECT_FALSE(app.call("plugin:demo|throws"));
    EXPECT_EQ(app.call("plugin:demo|panics").error(), "broken invariant");
    EXPECT_EQ(app.call("plugin:demo|blocking", { { "count", 0 } }).value(), 1);
}
