#pragma once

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

namespace pelmora::shell {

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

    // Runs `work` on the blocking pool and resumes the awaiting task on a worker afterwards.
    template <class F> asio::awaitable<std::invoke_result_t<F>> blocking(F work)
    {
        co_await asio::post(m_blocking, asio::use_awaitable);
        if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
            work();
            co_await asio::post(m_io, asio::use_awaitable);
        } else {
            auto value = work();
            co_await asio::post(m_io, asio::use_awaitable);
            co_return value;
        }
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
