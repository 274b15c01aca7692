/*
 * Supplies wall-clock time and timer waits, and selects the clock in use: the one registered in
 * the app's state, else one shared system clock.
 */
#include "clock.hpp"

#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

namespace pelmora::shell {

std::int64_t SystemClock::now_ms()
{
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return ms < 0 ? 0 : ms;
}

asio::awaitable<void> SystemClock::sleep(std::chrono::milliseconds duration)
{
    // The timer is a local of the coroutine, so it lives in the frame until the wait has ended.
    asio::steady_timer timer(co_await asio::this_coro::executor, duration);
    co_await timer.async_wait(asio::use_awaitable);
}

Clock& clock_of(AppHandle& app)
{
    static SystemClock system;
    if (auto registered = app.state().try_get<Clock>())
        return *registered;
    return system;
}

}  // namespace pelmora::shell
