#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>
#include <vector>

#include <asio/awaitable.hpp>
#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/thread_pool.hpp>
#include <asio/use_awaitable.hpp>
#include <tl/expected.hpp>

#include "completion.hpp"

namespace pelmora::shell {

namespace detail {

template <class T> using Captured = tl::expected<T, std::exception_ptr>;

// The work's value, or the exception that escaped it.
template <class F> Captured<std::invoke_result_t<F&>> capture(F& work)
{
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            work();
            return {};
        } else {
            return work();
        }
    } catch (...) {
        return tl::unexpected(std::current_exception());
    }
}

}  // namespace detail

// The asynchronous runtime: worker threads running one io_context for tasks and timers, and a
// separate pool for blocking work (ffmpeg, file I/O, blocking HTTP).
class Runtime {
public:
    explicit Runtime(unsigned workers = std::max(2u, std::thread::hardware_concurrency()), unsigned blocking_threads = 8);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    asio::io_context& io() { return m_io; }
    asio::thread_pool& blocking_pool() { return m_blocking; }

    // Starts a task; a panic inside it is reported and ends only that task.
    void spawn(asio::awaitable<void> task);

    // Runs `work` on the blocking pool and resumes the awaiting task on its own executor afterwards;
    // an exception that escapes the work is rethrown there.
    template <class F> asio::awaitable<std::invoke_result_t<F&>> blocking(F work)
    {
        using Value = std::invoke_result_t<F&>;
        // The work goes to the pool as a plain function. Awaiting a post to the pool would not do:
        // the task resumes through its own executor, so the work would run on a worker.
        auto outcome = co_await completion<detail::Captured<Value>>([&](auto done) { asio::post(m_blocking, [&work, done] { done(detail::capture(work)); }); });
        if (!outcome)
            std::rethrow_exception(outcome.error());
        if constexpr (std::is_void_v<Value>)
            co_return;
        else
            co_return std::move(*outcome);
    }

    // Stops the workers; tasks still pending are dropped.
    void stop();

private:
    asio::io_context m_io;
    asio::executor_work_guard<asio::io_context::executor_type> m_guard;
    asio::thread_pool m_blocking;
    std::vector<std::thread> m_workers;
};

}  // namespace pelmora::shell
