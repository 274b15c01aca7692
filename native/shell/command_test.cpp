/*
 * Checks command handling through a demo plug-in that offers an echo, a panic and a library
 * exception in each of the three run modes, and checks Responder by itself. The fixture grants the
 * commands, registers the plug-in and swaps the panic hook for one that records messages. Tests
 * then call commands by their full "plugin:demo|" name and compare the answers, and the failure
 * tests also compare what was recorded. The Responder test needs no app and simply counts
 * callbacks.
 */
#include "shell/command.hpp"

#include <gtest/gtest.h>

#include <asio/post.hpp>
#include <asio/use_awaitable.hpp>

#include "core/panic.hpp"
#include "shell/testing/fake_app.hpp"
#include "shell/testing/temp_folder.hpp"

using namespace pelmora;
using namespace pelmora::shell;

namespace {

// The order of the members matters: they are initialised as declared, and app is built from root.
struct CommandKit : ::testing::Test {
    std::filesystem::path root = fakes::fresh_folder("command-kit-");
    fakes::FakeApp app { root };
    std::vector<std::string> hooked;
    // Blocking and task handlers can fail on other threads, so hooked is written and read under
    // this lock.
    std::mutex mutex;

    CommandKit()
    {
        set_panic_hook([this](const PanicInfo& info) {
            std::lock_guard lock(mutex);
            hooked.push_back(info.message);
        });
        // TRY leaves with the decode error when count is unusable. Adding one proves that the
        // handler ran on the decoded value: 41 comes back as 42.
        auto echo = [](Call& call) -> Result<Json> { return TRY(call.args.required<std::int32_t>("count")) + 1; };
        auto task_echo = [](Call& call) -> asio::awaitable<Result<Json>> { co_return CO_TRY(call.args.required<std::int32_t>("count")) + 1; };
        auto panics = [](Call&) -> Result<Json> { panic("broken invariant"); };
        auto task_panics = [](Call&) -> asio::awaitable<Result<Json>> {
            // Suspends once before failing, so the panic leaves a coroutine that has been resumed
            // and not one still in its first stretch.
            co_await asio::post(asio::use_awaitable);
            panic("broken invariant");
        };
        // Looking up a key on a JSON string throws the library's type error, which stands for
        // exceptions that are not panics.
        auto throws = [](Call&) -> Result<Json> { return Json("x").at("missing"); };
        auto task_throws = [](Call&) -> asio::awaitable<Result<Json>> { co_return Json("x").at("missing"); };
        std::vector<std::string> keys;
        std::vector<CommandSpec> specs {
            { "inline", Runs::Inline, echo },
            { "blocking", Runs::Blocking, echo },
            { "task", Runs::Task, TaskHandler(task_echo) },
            { "inline_panics", Runs::Inline, panics },
            { "blocking_panics", Runs::Blocking, panics },
            { "task_panics", Runs::Task, TaskHandler(task_panics) },
            { "inline_throws", Runs::Inline, throws },
            { "blocking_throws", Runs::Blocking, throws },
            { "task_throws", Runs::Task, TaskHandler(task_throws) },
        };
        // The keys are gathered here because specs is moved into the table further down and cannot
        // be read after that.
        for (const auto& spec : specs)
            keys.push_back("plugin:demo|" + spec.name);
        Authority authority;
        for (const auto& key : keys)
            authority.allowed[key].push_back(CommandEntry { true, {}, { "main" }, {}, std::nullopt });
        // Granted but defined by no spec, so the "not found" answer expected for it cannot be put
        // down to a missing grant.
        authority.allowed["plugin:demo|unknown"].push_back(CommandEntry { true, {}, { "main" }, {}, std::nullopt });
        app.mutable_context().authority = authority;
        app.router().add_plugin(Plugin { "demo", {}, CommandTable(std::move(specs)) });
    }
    ~CommandKit() override
    {
        // The recording hook holds this fixture's address and must be replaced before hooked and
        // mutex are destroyed.
        set_panic_hook(default_panic_hook);
        std::filesystem::remove_all(root);
    }
};

}  // namespace

TEST_F(CommandKit, handlers_answer_in_every_run_mode_and_decode_with_the_standard_texts)
{
    for (auto name : { "inline", "blocking", "task" }) {
        auto command = std::string("plugin:demo|") + name;
        EXPECT_EQ(app.call(command, { { "count", 41 } }).value(), 42) << name;
        EXPECT_EQ(app.call(command, { { "count", 1.5 } }).error(),
            fmt::format("invalid args `count` for command `{}`: invalid type: floating point `1.5`, expected i32", name));
        // 2147483648 is one more than the largest 32-bit signed integer. It is refused for its
        // value, whereas 1.5 above is refused for its type.
        EXPECT_EQ(app.call(command, { { "count", 2147483648 } }).error(),
            fmt::format("invalid args `count` for command `{}`: invalid value: integer `2147483648`, expected i32", name));
    }
    EXPECT_EQ(app.call("plugin:demo|unknown").error(), "Command plugin:demo|unknown not found");
}

TEST_F(CommandKit, a_panic_in_any_run_mode_answers_its_call_and_reaches_the_crash_hook_once)
{
    for (auto name : { "inline_panics", "blocking_panics", "task_panics" }) {
        EXPECT_EQ(app.call(std::string("plugin:demo|") + name).error(), "broken invariant") << name;
        EXPECT_EQ(app.call("plugin:demo|blocking", { { "count", 0 } }).value(), 1) << "the table keeps serving after " << name;
    }
    std::lock_guard lock(mutex);
    // Three modes panic once each; a longer list would mean a panic reported twice, a shorter one
    // a panic that was lost.
    EXPECT_EQ(hooked, (std::vector<std::string>(3, "broken invariant")));
}

TEST_F(CommandKit, any_other_exception_answers_its_call_and_is_recorded_as_a_panic)
{
    for (auto name : { "inline_throws", "blocking_throws", "task_throws" }) {
        auto answer = app.call(std::string("plugin:demo|") + name);
        ASSERT_FALSE(answer) << name;
        // Only a fragment is compared, since the rest of the wording belongs to the JSON library.
        EXPECT_NE(answer.error().find("cannot use at()"), std::string::npos) << answer.error();
    }
    std::lock_guard lock(mutex);
    EXPECT_EQ(hooked.size(), 3u);
}

TEST(Responder, a_call_dropped_without_an_answer_is_rejected_once)
{
    std::vector<Result<Json>> answers;
    {
        Responder responder([&](Result<Json> answer) { answers.push_back(std::move(answer)); });
        // A second handle: the call is rejected once, when the last of them goes.
        auto copy = responder;  // NOLINT(performance-unnecessary-copy-initialization)
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].error(), kNoAnswer);

    answers.clear();
    {
        Responder responder([&](Result<Json> answer) { answers.push_back(std::move(answer)); });
        responder.resolve(1);
    }
    // Leaving the scope destroys a responder that has already answered, and that must not add a
    // kNoAnswer after the 1.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].value(), 1);
}
