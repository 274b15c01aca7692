#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <utility>

#include <asio/associated_cancellation_slot.hpp>
#include <asio/associated_executor.hpp>
#include <asio/async_result.hpp>
#include <asio/awaitable.hpp>
#include <asio/dispatch.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <asio/thread_pool.hpp>
#include <asio/use_awaitable.hpp>

#include "client.hpp"

namespace pelmora::http {

// Runs `perform` on `pool` (the pool for blocking work) and completes on the caller's executor.
// Cancelling the awaiting operation (an Asio cancellation slot, e.g. a cancelled task) sets the
// request's cancel flag, so the exchange in flight is abandoned and answers ErrorKind::Cancelled.
// The cancellation must be emitted on the caller's executor (a strand), as Asio requires.
template <class CompletionToken = asio::use_awaitable_t<>> auto async_perform(asio::thread_pool& pool, Request request, CompletionToken&& token = {})
{
    using Outcome = tl::expected<Response, Error>;
    return asio::async_initiate<CompletionToken, void(std::exception_ptr, Outcome)>(
        [&pool](auto handler, Request request) {
            if (!request.cancel)
                request.cancel = std::make_shared<std::atomic<bool>>(false);
            auto slot = asio::get_associated_cancellation_slot(handler);
            if (slot.is_connected())
                slot.assign([flag = request.cancel](asio::cancellation_type) { flag->store(true); });
            auto work = asio::make_work_guard(asio::get_associated_executor(handler));
            asio::post(pool, [handler = std::move(handler), request = std::move(request), work = std::move(work)]() mutable {
                // A panic raised by a callback travels to the awaiting task, not into the pool.
                auto outcome = std::make_shared<Outcome>();
                std::exception_ptr failure;
                try {
                    *outcome = perform(request);
                } catch (...) {
                    failure = std::current_exception();
                }
                auto executor = work.get_executor();
                asio::dispatch(executor, [handler = std::move(handler), outcome, failure, work = std::move(work)]() mutable {
                    auto slot = asio::get_associated_cancellation_slot(handler);
                    if (slot.is_connected())
                        slot.clear();
                    std::move(handler)(failure, std::move(*outcome));
                });
            });
        },
        token, std::move(request));
}

}  // namespace pelmora::http
