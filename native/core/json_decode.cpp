#include "json_decode.hpp"

#include <limits>
#include <set>

#include <fmt/format.h>

namespace pelmora::json_decode {
namespace {

Unexpected invalid_type(const Json& value, std::string_view expected)
{
    return fail(fmt::format("invalid type: {}, expected {}", describe(value), expected));
}

Unexpected invalid_value(const Json& value, std::string_view expected)
{
    return fail(fmt::format("invalid value: {}, expected {}", describe(value), expected));
}

template <class Int>
Result<Int> to_integer(const Json& value, std::string_view expected)
{
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
            return invalid_value(value, expected);
        return static_cast<Int>(n);
    }
    if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        if (n < std::numeric_limits<Int>::min() || n > std::numeric_limits<Int>::max())
            return invalid_value(value, expected);
        return static_cast<Int>(n);
    }
    return invalid_type(value, expected);
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the id is noise to a reader.
std::string parser_message(const std::exception& e)
{
    std::string_view text = e.what();
    if (!text.empty() && text.front() == '[') {
        if (auto end = text.find("] "); end != std::string_view::npos)
            text.remove_prefix(end + 2);
    }
    return std::string(text);
}

}  // namespace

Result<Json> parse(std::string_view text)
{
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        return fail(parser_message(e));
    }
}

Result<Json> parse_strict(std::string_view text)
{
    std::vector<std::set<std::string>> keys;
    std::optional<std::string> duplicate;
    auto on_event = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            keys.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            if (!keys.empty())
                keys.pop_back();
            break;
        case Json::parse_event_t::key:
            if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second && !duplicate)
                duplicate = parsed.get<std::string>();
            break;
        default:
            break;
        }
        return true;
    };
    try {
        auto value = Json::parse(text.begin(), text.end(), on_event);
        if (duplicate)
            return fail(fmt::format("duplicate field `{}`", *duplicate));
        return value;
    } catch (const Json::exception& e) {
        return fail(parser_message(e));
    }
}

std::string describe(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return fmt::format("boolean `{}`", value.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return fmt::format("integer `{}`", value.dump());
    case Json::value_t::number_float:
        return fmt::format("floating point `{}`", value.dump());
    case Json::value_t::string:
        return fmt::format("string {}", value.dump(-1, ' ', false, Json::error_handler_t::replace));
    case Json::value_t::array:
        return "sequence";
    case Json::value_t::object:
        return "map";
    default:
        return "value";
    }
}

Result<std::string> to_string(const Json& value)
{
    if (!value.is_string())
        return invalid_type(value, "a string");
    return value.get<std::string>();
}

Result<bool> to_bool(const Json& value)
{
    if (!value.is_boolean())
        return invalid_type(value, "a boolean");
    return value.get<bool>();
}

Result<std::int32_t> to_i32(const Json& value) { return to_integer<std::int32_t>(value, "i32"); }

Result<std::int64_t> to_i64(const Json& value) { return to_integer<std::int64_t>(value, "i64"); }

Result<std::vector<std::uint8_t>> to_bytes(const Json& value)
{
    if (!value.is_array())
        return invalid_type(value, "a sequence");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(value.size());
    for (const auto& item : value) {
        auto byte = to_integer<std::uint8_t>(item, "u8");
        if (!byte)
            return fail(byte.error());
        bytes.push_back(*byte);
    }
    return bytes;
}

Result<std::optional<std::string>> to_optional_string(const Json* value)
{
    if (!value || value->is_null())
        return std::optional<std::string>();
    return to_string(*value).map([](std::string s) { return std::optional<std::string>(std::move(s)); });
}

Result<const Json*> require_field(const Json& object, std::string_view key)
{
    auto it = object.find(key);
    if (it == object.end())
        return fail(fmt::format("missing field `{}`", key));
    return &*it;
}

std::string field_error(std::string_view key, const std::string& cause) { return fmt::format("field `{}`: {}", key, cause); }

std::string CommandArgs::invalid(std::string_view key, const std::string& cause) const
{
    return fmt::format("invalid args `{}` for command `{}`: {}", key, command, cause);
}

Result<const Json*> CommandArgs::value(std::string_view key) const
{
    if (bytes_payload)
        return fail(invalid(key, fmt::format("command {} expected a value for key {} but the IPC call used a bytes payload", command, key)));
    if (args.is_object()) {
        if (auto it = args.find(key); it != args.end())
            return &*it;
    }
    return fail(invalid(key, fmt::format("command {} missing required key {}", command, key)));
}

namespace {

template <class T, class Convert>
Result<T> convert_arg(const CommandArgs& args, std::string_view key, Convert convert)
{
    auto value = args.value(key);
    if (!value)
        return fail(value.error());
    auto converted = convert(**value);
    if (!converted)
        return fail(args.invalid(key, converted.error()));
    return std::move(*converted);
}

}  // namespace

Result<std::string> CommandArgs::string(std::string_view key) const { return convert_arg<std::string>(*this, key, to_string); }
Result<bool> CommandArgs::boolean(std::string_view key) const { return convert_arg<bool>(*this, key, to_bool); }
Result<std::int32_t> CommandArgs::i32(std::string_view key) const { return convert_arg<std::int32_t>(*this, key, to_i32); }
Result<std::int64_t> CommandArgs::i64(std::string_view key) const { return convert_arg<std::int64_t>(*this, key, to_i64); }
Result<std::vector<std::uint8_t>> CommandArgs::bytes(std::string_view key) const
{
    return convert_arg<std::vector<std::uint8_t>>(*this, key, to_bytes);
}

}  // namespace pelmora::json_decode
