#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "json.hpp"
#include "result.hpp"

// Strict decoding of JSON values with the texts that commands and stored records answer. Every
// module decodes through here, so the same bad value fails with the same words everywhere.
// Conversion failures read "invalid type: <what was found>, expected <type>" or
// "invalid value: <what was found>, expected <type>".
namespace pelmora::json_decode {

// The whole failure of a command argument, and its two causes of its own.
inline constexpr std::string_view kInvalidArgs = "invalid args `{}` for command `{}`: {}";
inline constexpr std::string_view kMissingKey = "command {} missing required key {}";
inline constexpr std::string_view kBytesPayload = "command {} expected a value for key {} but the IPC call used a bytes payload";

// Parses one JSON value with only white space around it; failures carry the parser's message.
Result<Json> parse(std::string_view text);

// As parse(), and an object that names a key twice is
// refused ("duplicate field `<key>`"); other failures carry the parser's message.
Result<Json> parse_strict(std::string_view text);

// How a value is named in messages: `string "x"`, `integer `5``, `floating point `1.5``, `null`...
std::string describe(const Json& value);

std::string invalid_type(const Json& value, std::string_view expected);
std::string invalid_value(const Json& value, std::string_view expected);
// "invalid length <length>, expected <expected>": a sequence with the wrong number of items.
std::string invalid_length(std::size_t length, std::string_view expected);

using Bytes = std::vector<std::uint8_t>;

namespace detail {

template <class T> inline constexpr bool is_vector = false;
template <class T, class Allocator> inline constexpr bool is_vector<std::vector<T, Allocator>> = true;

// What a decoder (`Result<R>(const Json&)`) reads: R.
template <class Decoder> using decoded_t = typename std::invoke_result_t<Decoder, const Json&>::value_type;

}  // namespace detail

// One value as T: std::string ("a string"; a NUL inside is refused, since texts from the page
// become URLs, headers, SQL and paths, where a NUL would cut them short), bool ("a boolean"), an integer type checked against
// its range (i32, i64, u8, u32, u64), float (f32), double (f64), Json (any value), or a
// std::vector of any of these, read by list() (Bytes is a sequence of u8).
template <class T> Result<T> to(const Json& value);

// Lists: a sequence whose items are each read by `item`, a decoder (`Result<R>(const Json&)`) such
// as to<T> or a record decoder. "invalid type: <found>, expected a sequence" unless `value` is an
// array; otherwise the first item that fails answers its own failure, as the items of Bytes do.
template <class Decoder> auto list(const Json& value, Decoder item) -> Result<std::vector<detail::decoded_t<Decoder>>>;
// The decoder of such a list, for record() and the field readers.
template <class Decoder> auto list_of(Decoder item)
{
    return [item](const Json& value) { return list(value, item); };
}

inline Result<std::string> to_string(const Json& value) { return to<std::string>(value); }
inline Result<bool> to_bool(const Json& value) { return to<bool>(value); }
inline Result<std::int32_t> to_i32(const Json& value) { return to<std::int32_t>(value); }
inline Result<std::int64_t> to_i64(const Json& value) { return to<std::int64_t>(value); }
inline Result<Bytes> to_bytes(const Json& value) { return to<Bytes>(value); }
// Absent keys and null are none.
Result<std::optional<std::string>> to_optional_string(const Json* value);

// Records: members of an object, each failure a cause that names the member.
// "invalid type: <found>, expected <type_name>" unless `value` is an object.
Result<void> expect_object(const Json& value, std::string_view type_name);
// "missing field `<key>`".
Result<const Json*> require_field(const Json& object, std::string_view key);
std::string field_error(std::string_view key, const std::string& cause);
// A required member as T.
template <class T> Result<T> field(const Json& object, std::string_view key);
// A member that may be missing or null (none).
template <class T> Result<std::optional<T>> optional_field(const Json& object, std::string_view key);
// The same two, each member read by a decoder (`Result<R>(const Json&)`).
template <class Decoder> auto field(const Json& object, std::string_view key, Decoder decoder) -> Result<detail::decoded_t<Decoder>>;
template <class Decoder> auto optional_field(const Json& object, std::string_view key, Decoder decoder) -> Result<std::optional<detail::decoded_t<Decoder>>>;

// Command arguments. `bytes_payload` says whether the call carried raw bytes instead of a JSON
// object. Each failure is the whole answer: "invalid args `<key>` for command `<command>`: <cause>".
struct CommandArgs {
    std::string_view command;
    const Json& args;
    bool bytes_payload = false;

    // The member, or null when it is missing (or the arguments are no object).
    Result<const Json*> find(std::string_view key) const;
    // The member; missing is a failure (the text of missing()).
    Result<const Json*> value(std::string_view key) const;

    template <class T> Result<T> required(std::string_view key) const
    {
        auto found = TRY(value(key));
        return convert<T>(key, *found);
    }
    // A missing key and a null value both read as nothing.
    template <class T> Result<std::optional<T>> optional(std::string_view key) const
    {
        auto found = TRY(find(key));
        if (!found || found->is_null())
            return std::optional<T>();
        auto converted = TRY(convert<T>(key, *found));
        return std::optional<T>(std::move(converted));
    }
    template <class T> Result<T> optional_or(std::string_view key, T fallback) const
    {
        auto found = TRY(optional<T>(key));
        return found ? std::move(*found) : std::move(fallback);
    }
    // A member read by a record decoder (`Result<R>(const Json&)`); its failure becomes the
    // argument error of `key`.
    template <class Decoder> auto record(std::string_view key, Decoder decoder) const -> Result<detail::decoded_t<Decoder>>
    {
        auto found = TRY(value(key));
        auto decoded = decoder(*found);
        if (!decoded)
            return fail(invalid(key, decoded.error()));
        return std::move(*decoded);
    }
    // As record(); a missing key and a null value both read as nothing.
    template <class Decoder> auto optional_record(std::string_view key, Decoder decoder) const -> Result<std::optional<detail::decoded_t<Decoder>>>
    {
        using Record = detail::decoded_t<Decoder>;
        auto found = TRY(find(key));
        if (!found || found->is_null())
            return std::optional<Record>();
        auto decoded = decoder(*found);
        if (!decoded)
            return fail(invalid(key, decoded.error()));
        return std::optional<Record>(std::move(*decoded));
    }

    // The whole answer for a value of `key` that fails with `cause`.
    std::string invalid(std::string_view key, const std::string& cause) const;
    // The whole answer for a key that the command needs and the call lacks.
    std::string missing(std::string_view key) const;

private:
    template <class T> Result<T> convert(std::string_view key, const Json& found) const
    {
        auto converted = to<T>(found);
        if (!converted)
            return fail(invalid(key, converted.error()));
        return converted;
    }
};

// Implementation of the templates above.

namespace detail {

template <class Int> constexpr std::string_view integer_name()
{
    if constexpr (std::is_same_v<Int, std::uint8_t>)
        return "u8";
    else if constexpr (std::is_signed_v<Int>)
        return sizeof(Int) == 8 ? "i64" : "i32";
    else
        return sizeof(Int) == 8 ? "u64" : "u32";
}

template <class Int> Result<Int> to_integer(const Json& value)
{
    constexpr auto expected = integer_name<Int>();
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
            return fail(invalid_value(value, expected));
        return static_cast<Int>(n);
    }
    if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        bool in_range = n < 0 ? std::is_signed_v<Int> && n >= static_cast<std::int64_t>(std::numeric_limits<Int>::min())
                              : static_cast<std::uint64_t>(n) <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max());
        if (!in_range)
            return fail(invalid_value(value, expected));
        return static_cast<Int>(n);
    }
    return fail(invalid_type(value, expected));
}

}  // namespace detail

template <class T> Result<T> to(const Json& value)
{
    if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string())
            return fail(invalid_type(value, "a string"));
        if (value.get_ref<const std::string&>().find('\0') != std::string::npos)
            return fail(invalid_value(value, "a string without NUL characters"));
        return value.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            return fail(invalid_type(value, "a boolean"));
        return value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        return detail::to_integer<T>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number())
            return fail(invalid_type(value, std::is_same_v<T, float> ? "f32" : "f64"));
        return static_cast<T>(value.get<double>());
    } else if constexpr (detail::is_vector<T>) {
        return list(value, to<typename T::value_type>);
    } else {
        static_assert(std::is_same_v<T, Json>, "no JSON conversion for this type");
        return value;
    }
}

template <class Decoder> auto list(const Json& value, Decoder item) -> Result<std::vector<detail::decoded_t<Decoder>>>
{
    if (!value.is_array())
        return fail(invalid_type(value, "a sequence"));
    std::vector<detail::decoded_t<Decoder>> items;
    items.reserve(value.size());
    for (const auto& entry : value)
        items.push_back(TRY(item(entry)));
    return items;
}

template <class T> Result<T> field(const Json& object, std::string_view key) { return field(object, key, to<T>); }

template <class T> Result<std::optional<T>> optional_field(const Json& object, std::string_view key) { return optional_field(object, key, to<T>); }

template <class Decoder> auto field(const Json& object, std::string_view key, Decoder decoder) -> Result<detail::decoded_t<Decoder>>
{
    auto found = TRY(require_field(object, key));
    auto decoded = decoder(*found);
    if (!decoded)
        return fail(field_error(key, decoded.error()));
    return decoded;
}

template <class Decoder> auto optional_field(const Json& object, std::string_view key, Decoder decoder) -> Result<std::optional<detail::decoded_t<Decoder>>>
{
    using Member = detail::decoded_t<Decoder>;
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::optional<Member>();
    auto decoded = decoder(*it);
    if (!decoded)
        return fail(field_error(key, decoded.error()));
    return std::optional<Member>(std::move(*decoded));
}

}  // namespace pelmora::json_decode
