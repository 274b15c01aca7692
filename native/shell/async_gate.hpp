#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include <asio/associated_cancellation_slot.hpp>
#include <asio/associated_executor.hpp>
#include <asio/async_result.hpp>
#include <asio/awaitable.hpp>
#include <asio/error.hpp>
#include <asio/post.hpp>
#include <asio/use_awaitable.hpp>

namespace pelmora::shell {

// A one-permit asynchronous lock whose waiters are served in arrival order. A waiter whose task is
// cancelled leaves the queue at once (asio::error::operation_aborted is thrown), so a stopped task
// never takes the permit afterwards; waiting cannot fail otherwise.
class AsyncGate {
public:
    class Permit {
    public:
        explicit Permit(AsyncGate* gate)
            : m_gate(gate)
        {
        }
        Permit(Permit&& other) noexcept
            : m_gate(std::exchange(other.m_gate, nullptr))
        {
        }
        Permit& operator=(Permit&&) = delete;
        ~Permit()
        {
            if (m_gate)
                m_gate->release();
        }

    private:
        AsyncGate* m_gate;
    };

    // Completes on the awaiting coroutine's executor once the permit is held.
    asio::awaitable<Permit> acquire()
    {
        co_await asio::async_initiate<decltype(asio::use_awaitable), void(std::error_code)>(
            [this](auto handler) {
                auto slot = asio::get_associated_cancellation_slot(handler);
                auto shared = std::make_shared<decltype(handler)>(std::move(handler));
                auto finished = std::make_shared<std::atomic<bool>>(false);
                auto finish = [shared, finished](std::error_code outcome) {
                    if (finished->exchange(true))
                        return false;
                    auto executor = asio::get_associated_executor(*shared);
                    asio::post(executor, [shared, outcome]() mutable { std::move (*shared)(outcome); });
                    return true;
                };
                std::unique_lock lock(m_mutex);
                if (!m_held) {
                    m_held = true;
                    lock.unlock();
                    finish({});
                    return;
                }
                const auto id = m_next_waiter++;
                // Handing the permit on succeeds only while the waiter still waits.
                m_waiters.push_back({ id, [finish] { return finish({}); } });
                if (slot.is_connected()) {
                    slot.assign([this, id, finish](asio::cancellation_type) {
                        {
                            std::lock_guard guard(m_mutex);
                            std::erase_if(m_waiters, [id](const Waiter& waiter) { return waiter.id == id; });
                        }
                        finish(asio::error::operation_aborted);
                    });
                }
            },
            asio::use_awaitable);
        co_return Permit(this);
    }

    // For blocking callers outside the runtime (tests, the start-up hook): false when held.
    std::optional<Permit> try_acquire()
    {
        std::lock_guard lock(m_mutex);
        if (m_held)
            return std::nullopt;
        m_held = true;
        return Permit(this);
    }

private:
    struct Waiter {
        std::uint64_t id;
        std::function<bool()> resume;
    };

    void release()
    {
        for (;;) {
            Waiter next;
            {
                std::lock_guard lock(m_mutex);
                if (m_waiters.empty()) {
                    m_held = false;
                    return;
                }
                // The permit passes straight to the first waiter that still waits.
                next = std::move(m_waiters.front());
                m_waiters.pop_front();
            }
            if (next.resume())
                return;
        }
    }

    std::mutex m_mutex;
    bool m_held = false;
    std::uint64_t m_next_waiter = 0;
    std::deque<Waiter> m_waiters;
};

}  // namespace pelmora::shell
