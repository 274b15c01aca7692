/*
 * Runs asynchronous tasks on worker threads that share one io_context, and blocking work on a
 * separate pool. The work guard keeps idle workers inside run() until stop().
 */
#include "runtime.hpp"

#include <asio/detached.hpp>

#include "core/panic.hpp"

namespace pelmora::shell {

Runtime::Runtime(unsigned workers, unsigned blocking_threads)
    : m_guard(asio::make_work_guard(m_io))
    , m_blocking(blocking_threads)
{
    for (unsigned i = 0; i < workers; ++i) {
        m_workers.emplace_back([this] {
            // A panic that escapes a handler is reported; the worker goes on serving.
            while (!m_io.stopped()) {
                if (catch_panic([this] { m_io.run(); }))
                    break;
            }
        });
    }
}

Runtime::~Runtime() { stop(); }

void Runtime::spawn(asio::awaitable<void> task)
{
    asio::co_spawn(m_io, std::move(task), [](std::exception_ptr error) {
        if (!error)
            return;
        catch_panic([&] { std::rethrow_exception(error); });
    });
}

// Must be called from outside the workers, since a thread cannot join itself. A repeated call,
// such as the destructor's after an explicit stop, finds no workers left to join.
void Runtime::stop()
{
    m_guard.reset();
    m_io.stop();
    for (auto& worker : m_workers) {
        if (worker.joinable())
            worker.join();
    }
    m_workers.clear();
    m_blocking.stop();
    m_blocking.join();
}

}  // namespace pelmora::shell
