/*
 * Checks mutual exclusion and arrival order of the gate with three coroutines on one io_context,
 * run by the test's own thread.
 */
#include "shell/async_gate.hpp"

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/io_context.hpp>
#include <gtest/gtest.h>

using namespace pelmora::shell;

TEST(AsyncGate, serves_waiters_one_at_a_time_in_arrival_order)
{
    asio::io_context io;
    AsyncGate gate;
    std::vector<int> order;
    int inside = 0;
    for (int i = 0; i < 3; ++i) {
        asio::co_spawn(
            io,
            [&, i]() -> asio::awaitable<void> {
                auto permit = co_await gate.acquire();
                EXPECT_EQ(++inside, 1);
                order.push_back(i);
                // Yields while holding the permit, so the other coroutines get to run and would
                // raise `inside` to 2 if the gate let them in.
                co_await asio::post(io, asio::use_awaitable);
                --inside;
            },
            asio::detached);
    }
    io.run();
    EXPECT_EQ(order, (std::vector<int> { 0, 1, 2 }));
    EXPECT_TRUE(gate.try_acquire().has_value());
}
