/*
 * Checks on which thread an object wrapped by share_from_main is destroyed. The test thread plays
 * the main thread: it owns the default GLib context, lets a worker drop the last share, then
 * iterates the context to run the queued destruction.
 */
#include <thread>

#include <gtest/gtest.h>

#include "wkg.app.hpp"

namespace pelmora::shell::gtk {
namespace {

struct DestroyedOn {
    explicit DestroyedOn(std::thread::id& where)
        : where(where)
    {
    }
    ~DestroyedOn() { where = std::this_thread::get_id(); }
    std::thread::id& where;
};

void run_pending_main_work()
{
    while (g_main_context_iteration(nullptr, FALSE)) { }
}

TEST(MainThreadShare, the_last_share_dropped_on_a_worker_is_destroyed_on_the_main_thread)
{
    ASSERT_TRUE(g_main_context_acquire(nullptr));
    std::thread::id destroyed_on;
    auto share = share_from_main(std::make_unique<DestroyedOn>(destroyed_on));
    std::thread worker([held = std::move(share)]() mutable { held.reset(); });
    worker.join();
    // A default-constructed id stands for no thread, so equality here means the destructor has not
    // run yet.
    EXPECT_EQ(destroyed_on, std::thread::id()) << "destroyed on the worker";
    run_pending_main_work();
    EXPECT_EQ(destroyed_on, std::this_thread::get_id());

    // Dropped last on the main thread, it goes at once.
    auto here = share_from_main(std::make_unique<DestroyedOn>(destroyed_on));
    // Cleared because the first half left this same thread's id here, which would satisfy the last
    // check without a destructor run.
    destroyed_on = {};
    here.reset();
    EXPECT_EQ(destroyed_on, std::this_thread::get_id());
    g_main_context_release(nullptr);
}

}  // namespace
}  // namespace pelmora::shell::gtk
