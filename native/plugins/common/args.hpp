/*
 * Decodes the JSON arguments of one call into typed values and words an error for each misfit. A
 * key is first looked up, which gives an error, a null pointer for an absent key, or a pointer to
 * the value. A present value then goes through the type conversion, whose bare cause is wrapped
 * with the key and the command. Failures travel as Result values, and the two macros at the end
 * return them early from a handler.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "core/json.hpp"
#include "core/json_decode.hpp"
#include "core/result.hpp"
#include "shell/invoke.hpp"

// Argument decoding shared by the shell's plug-ins. The texts are the shell's standard argument
// errors, so a plug-in command fails exactly like an own command given the same bad value.
namespace pelmora::plugins {

// The placeholders are filled in the order key, command, cause; the next two texts take the
// command first, then the key.
inline constexpr std::string_view kInvalidArgs = "invalid args `{}` for command `{}`: {}";
inline constexpr std::string_view kMissingKey = "command {} missing required key {}";
inline constexpr std::string_view kBytesPayload = "command {} expected a value for key {} but the IPC call used a bytes payload";

namespace detail {

inline std::string invalid_type(const Json& value, std::string_view expected)
{
    return fmt::format("invalid type: {}, expected {}", json_decode::describe(value), expected);
}

// Converts without coercion between kinds: a string "1" is no integer and a 0 is no boolean. The
// error is only the cause, since the key and command are not known here.
template <class T>
Result<T> convert(const Json& value)
{
    if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string())
            return fail(invalid_type(value, "a string"));
        return value.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            return fail(invalid_type(value, "a boolean"));
        return value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto expected = std::is_signed_v<T> ? (sizeof(T) == 8 ? "i64" : "i32") : (sizeof(T) == 8 ? "u64" : "u32");
        // Taking unsigned values first lets those above the int64 maximum be compared in full. For
        // a 32-bit signed T, 2147483648 exceeds 2147483647 and fails as an invalid value, not as
        // an invalid type.
        if (value.is_number_unsigned()) {
            auto v = value.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return fail(fmt::format("invalid value: {}, expected {}", json_decode::describe(value), expected));
            return static_cast<T>(v);
        }
        if (value.is_number_integer()) {
            auto v = value.get<std::int64_t>();
            // For an unsigned T the minimum is 0, so -1 fails the first test. The v > 0 guard
            // matters for a signed T: cast to unsigned, -1 would become a huge number and be
            // refused as too large.
            if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min())
                || (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
                return fail(fmt::format("invalid value: {}, expected {}", json_decode::describe(value), expected));
            return static_cast<T>(v);
        }
        return fail(invalid_type(value, expected));
    } else if constexpr (std::is_same_v<T, double>) {
        // Integers pass as well, so 3 reads as 3.0.
        if (!value.is_number())
            return fail(invalid_type(value, "f64"));
        return value.get<double>();
    } else {
        // Any T without a branch above stops the build here; Json itself passes through
        // unconverted, null included.
        static_assert(std::is_same_v<T, Json>);
        return value;
    }
}

}  // namespace detail

// Reads the keys of one call's arguments.
class Args {
public:
    Args(const shell::Invoke& invoke, std::string_view command) : m_invoke(invoke), m_command(command) {}

    template <class T>
    Result<T> required(std::string_view key) const
    {
        auto value = lookup(key);
        if (!value)
            return fail(value.error());
        // The cause is wrapped like any other, for example: invalid args `count` for command
        // `inline`: command inline missing required key count. A null value is not missing; it
        // goes on to the conversion, which refuses it unless T is Json.
        if (!*value)
            return fail(error(key, fmt::format(fmt::runtime(kMissingKey), m_command, key)));
        auto converted = detail::convert<T>(**value);
        if (!converted)
            return fail(error(key, converted.error()));
        return converted;
    }

    // A missing key and a null value both read as nothing.
    template <class T>
    Result<std::optional<T>> optional(std::string_view key) const
    {
        auto value = lookup(key);
        if (!value)
            return fail(value.error());
        if (!*value || (*value)->is_null())
            return std::optional<T> {};
        auto converted = detail::convert<T>(**value);
        if (!converted)
            return fail(error(key, converted.error()));
        return std::optional<T>(std::move(*converted));
    }

    // The fallback stands in for a missing key or a null only; a value of the wrong type still
    // fails.
    template <class T>
    Result<T> optional_or(std::string_view key, T fallback) const
    {
        auto value = optional<T>(key);
        if (!value)
            return fail(value.error());
        return value->value_or(std::move(fallback));
    }

private:
    std::string error(std::string_view key, std::string_view cause) const
    {
        return fmt::format(fmt::runtime(kInvalidArgs), key, m_command, cause);
    }

    // The pointer leads into the arguments of the call, so it holds only while they live
    // unchanged. Null means an absent key and is not an error here; each reader decides what
    // absence means.
    Result<const Json*> lookup(std::string_view key) const
    {
        // A bytes payload has no keys, so even an optional read fails instead of passing for an
        // absent key.
        if (m_invoke.bytes_payload)
            return fail(error(key, fmt::format(fmt::runtime(kBytesPayload), m_command, key)));
        if (!m_invoke.args.is_object())
            return static_cast<const Json*>(nullptr);
        auto it = m_invoke.args.find(key);
        if (it == m_invoke.args.end())
            return static_cast<const Json*>(nullptr);
        return &*it;
    }

    // Both members only borrow: the Invoke and the characters of the command name must outlive
    // this object.
    const shell::Invoke& m_invoke;
    std::string_view m_command;
};

}  // namespace pelmora::plugins

// Declares `name` from a Result, or returns its error from the enclosing function.
#define PELMORA_TRY(name, expr)                    \
    auto name##_result_ = (expr);                  \
    if (!name##_result_)                           \
        return ::pelmora::fail(std::move(name##_result_.error())); \
    auto name = std::move(*name##_result_)

// Returns the error of a Result<void> from the enclosing function.
#define PELMORA_CHECK(expr)                                        \
    do {                                                           \
        auto check_result_ = (expr);                               \
        if (!check_result_)                                        \
            return ::pelmora::fail(std::move(check_result_.error())); \
    } while (false)
