#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include <tl/expected.hpp>

namespace pelmora {

// Errors are values: a failure is the text that reaches the caller (and, for commands, the page).
template <class T> using Result = tl::expected<T, std::string>;

using Unexpected = tl::unexpected<std::string>;

inline Unexpected fail(std::string message) { return Unexpected(std::move(message)); }

namespace detail {

// The value out of a Result that holds one: moved from an rvalue, copied from a const one.
template <class R> auto take_value(R&& result)
{
    using T = typename std::remove_cvref_t<R>::value_type;
    if constexpr (!std::is_void_v<T>)
        return T(*std::forward<R>(result));
}

}  // namespace detail

}  // namespace pelmora

// The value of a Result, or its failure returned at once from the enclosing function:
// `auto path = TRY(scoped_path(call, "path"));`, `TRY(write_all(fd, data));` for Result<void>.
// The enclosing function answers a Result of any value type with the same error type.
#define TRY(expression)                                                                                                                                        \
    __extension__({                                                                                                                                            \
        auto&& try_result_ = (expression);                                                                                                                     \
        if (!try_result_) [[unlikely]]                                                                                                                         \
            return ::tl::unexpected(std::move(try_result_).error());                                                                                           \
        ::pelmora::detail::take_value(std::move(try_result_));                                                                                                 \
    })

// TRY for coroutines, which leave with co_return. GCC 12 cannot compile a co_await inside the
// operand: await into a local first (`auto sent = co_await send(...); CO_TRY(std::move(sent));`).
#define CO_TRY(expression)                                                                                                                                     \
    __extension__({                                                                                                                                            \
        auto&& try_result_ = (expression);                                                                                                                     \
        if (!try_result_) [[unlikely]]                                                                                                                         \
            co_return ::tl::unexpected(std::move(try_result_).error());                                                                                        \
        ::pelmora::detail::take_value(std::move(try_result_));                                                                                                 \
    })
