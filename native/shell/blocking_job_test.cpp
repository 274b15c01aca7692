/*
 * Checks on which threads blocking work and its awaiting task run, and what becomes of a failure
 * in the work. The fixture starts a real runtime and replaces the process-wide panic hook with one
 * that records messages. Each test starts a coroutine on the runtime and blocks until it ends, so
 * what the job wrote can be read afterwards from the test thread.
 */
#include "shell/blocking_job.hpp"

#include <functional>
#include <mutex>
#include <stdexcept>

#include <asio/co_spawn.hpp>
#include <asio/strand.hpp>
#include <asio/use_future.hpp>
#include <gtest/gtest.h>

#include "core/result.hpp"

using namespace pelmora;
using namespace pelmora::shell;

namespace {

struct BlockingJob : ::testing::Test {
    Runtime runtime { 2, 2 };
    std::vector<std::string> hooked;
    // Guards `hooked` in the hook, which runs on whichever thread failed.
    std::mutex mutex;

    BlockingJob()
    {
        set_panic_hook([this](const PanicInfo& info) {
            std::lock_guard lock(mutex);
            hooked.push_back(info.message);
        });
    }
    // The installed hook captures `this`, so it must be gone before the fixture is.
    ~BlockingJob() override { set_panic_hook(default_panic_hook); }

    // Blocks the test thread, so it must not be called from a runtime worker. An exception that
    // escapes the task is thrown again by get().
    template <class T> T await(asio::awaitable<T> task) { return asio::co_spawn(runtime.io(), std::move(task), asio::use_future).get(); }

    bool on_pool() { return runtime.blocking_pool().get_executor().running_in_this_thread(); }
    bool on_worker() { return runtime.io().get_executor().running_in_this_thread(); }
};

// Where the work ran and where the awaiting task went on afterwards.
struct Placement {
    bool work_on_pool = false;
    bool task_on_worker = false;
    bool operator==(const Placement&) const = default;
};

}  // namespace

TEST_F(BlockingJob, work_runs_on_the_pool_and_the_task_resumes_on_a_worker)
{
    const Placement expected { true, true };
    // The coroutine reaches its captures through the lambda object, which is therefore a named
    // local that lives until await() returns.
    auto via_job = [this]() -> asio::awaitable<Placement> {
        Placement seen;
        auto job = co_await run_blocking(runtime, [&] { seen.work_on_pool = on_pool(); });
        // Written only after the job is done, so the pool thread and the worker do not touch
        // `seen` at the same time.
        seen.task_on_worker = job.has_value() && on_worker();
        co_return seen;
    };
    EXPECT_EQ(await(via_job()), expected);

    auto strand = asio::make_strand(runtime.blocking_pool());
    auto via_strand = [&]() -> asio::awaitable<Placement> {
        Placement seen;
        // Both conditions are needed: the work must be serialized by the strand and still run on a
        // pool thread.
        auto job = co_await run_blocking(strand, [&] { seen.work_on_pool = strand.running_in_this_thread() && on_pool(); });
        seen.task_on_worker = job.has_value() && on_worker();
        co_return seen;
    };
    EXPECT_EQ(await(via_strand()), expected);

    // The runtime's own blocking() runs its work on the pool too, not on the task's worker.
    auto via_runtime = [this]() -> asio::awaitable<Placement> {
        Placement seen;
        seen.work_on_pool = co_await runtime.blocking([this] { return on_pool(); });
        seen.task_on_worker = on_worker();
        co_return seen;
    };
    EXPECT_EQ(await(via_runtime()), expected);
    EXPECT_TRUE(hooked.empty());
}

TEST_F(BlockingJob, a_value_passes_through_unchanged)
{
    auto job = await(run_blocking(runtime, [] { return Result<int>(fail("no such file")); }));
    // Two layers: the job itself returned, so the outer result has a value, and that value is the
    // work's own error. Such an error is no crash and does not reach the hook.
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(job->error(), "no such file");
    EXPECT_TRUE(hooked.empty());
}

TEST_F(BlockingJob, any_escaping_failure_reaches_the_crash_hook_once_and_ends_only_the_job)
{
    struct Case {
        std::string name;
        std::function<int()> work;
        std::string cause;
    };
    for (const auto& c : std::vector<Case> {
             // A panic's hook ran where it was raised; the job does not run it again.
             { "panic", []() -> int { panic("broken invariant"); }, "broken invariant" },
             { "exception", []() -> int { throw std::runtime_error("disk vanished"); }, "disk vanished" },
             { "foreign", []() -> int { throw 42; }, "unknown exception" },
         }) {
        SCOPED_TRACE(c.name);
        hooked.clear();
        auto job = await(run_blocking(runtime, [&] { return c.work(); }));
        ASSERT_FALSE(job.has_value());
        EXPECT_EQ(job.error().cause, c.cause);
        // Comparing the whole list also proves that the hook ran exactly once, even for the panic,
        // which had already run it when raised.
        EXPECT_EQ(hooked, std::vector<std::string> { c.cause });
    }

    // blocking() leaves the failure to the task's boundary, which records it.
    hooked.clear();
    // Here the exception travels through the awaiting task and the future to the test, without
    // being turned into a JobAborted.
    EXPECT_THROW(await(runtime.blocking([]() -> int { throw std::runtime_error("disk vanished"); })), std::runtime_error);
    EXPECT_TRUE(hooked.empty());
}
