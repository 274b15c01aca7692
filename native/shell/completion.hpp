#pragma once

#include <memory>
#include <utility>

#include <asio/associated_executor.hpp>
#include <asio/async_result.hpp>
#include <asio/awaitable.hpp>
#include <asio/post.hpp>
#include <asio/use_awaitable.hpp>

namespace pelmora::shell {

// Awaits work that reports its value through a callback, from any thread: `start` gets the
// callback and must call it exactly once; the awaiting task resumes on its own executor.
template <class T, class Start> asio::awaitable<T> completion(Start start)
{
    return asio::async_initiate<decltype(asio::use_awaitable), void(T)>(
        [start = std::move(start)](auto handler) mutable {
            auto shared = std::make_shared<decltype(handler)>(std::move(handler));
            start([shared](T result) {
                auto executor = asio::get_associated_executor(*shared);
                asio::post(executor, [shared, result = std::move(result)]() mutable { std::move (*shared)(std::move(result)); });
            });
        },
        asio::use_awaitable);
}

}  // namespace pelmora::shell
