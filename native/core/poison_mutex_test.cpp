/*
 * Checks that a guard released by unwinding poisons the lock, while an ordinary release leaves it
 * usable.
 */
#include "core/poison_mutex.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

using pelmora::PoisonMutex;

TEST(PoisonMutex, a_guard_released_during_unwinding_poisons_the_lock)
{
    PoisonMutex<int> value(1);
    try {
        auto guard = value.lock();
        ASSERT_TRUE(guard);
        **guard = 2;
        // Unwinding destroys `guard` while one exception is uncaught, above the zero it recorded
        // when made, and that sets the flag.
        throw std::runtime_error("boom");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(value.poisoned());
    auto again = value.lock();
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error(), "poisoned lock: another task failed inside");
}

TEST(PoisonMutex, a_normal_release_keeps_the_lock_usable)
{
    PoisonMutex<int> value(1);
    {
        auto guard = value.lock();
        ASSERT_TRUE(guard);
        **guard = 5;
    }
    auto again = value.lock();
    ASSERT_TRUE(again);
    EXPECT_EQ(**again, 5);
}
