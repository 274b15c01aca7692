#pragma once

#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include <asio/awaitable.hpp>
#include <asio/post.hpp>
#include <tl/expected.hpp>

#include "completion.hpp"
#include "core/panic.hpp"
#include "runtime.hpp"

namespace pelmora::shell {

// A blocking job that did not return: the message of the panic or exception that escaped it.
struct JobAborted {
    std::string cause;
};

template <class T> using JobResult = tl::expected<T, JobAborted>;

// Blocking work at a command's boundary: runs `work` on `executor` (the runtime's pool for
// blocking work, or a strand of it) and resumes the awaiting task on its own executor with the
// work's value. Whatever escapes the work, a panic or any other exception, ends only the job: the
// crash hook has run for it (a panic's where it was raised) and the caller answers its own text.
// The awaiting frame outlives the work, so the work may refer to that frame's locals; a lambda
// written in the co_await expression must own nothing, since GCC 12 destroys the temporaries of
// such an expression twice.
template <class Executor, class F> asio::awaitable<JobResult<std::invoke_result_t<F&>>> run_blocking(Executor executor, F work)
{
    using Outcome = JobResult<std::invoke_result_t<F&>>;
    co_return co_await completion<Outcome>([&](auto done) {
        asio::post(executor, [&work, done] {
            // The hook runs here, on the thread that failed, before the task hears of it.
            done(detail::capture(work).map_error([](std::exception_ptr failure) { return JobAborted { report_failure(failure) }; }));
        });
    });
}

template <class F> asio::awaitable<JobResult<std::invoke_result_t<F&>>> run_blocking(Runtime& runtime, F work)
{
    return run_blocking(runtime.blocking_pool().get_executor(), std::move(work));
}

}  // namespace pelmora::shell
