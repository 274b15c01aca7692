/*
 * Parses JSON text and words the failures that decoding answers. Parser exceptions are caught
 * here, so callers get a Result rather than a throw. The header's templates take their texts from
 * here: describe() names the offending value, invalid_type() and invalid_value() wrap it, and
 * field_error() or CommandArgs::invalid() then adds the member or argument it came from.
 */
#include "json_decode.hpp"

#include <limits>
#include <set>

#include <fmt/format.h>

#include "utf8.hpp"

namespace pelmora::json_decode {
namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] "; the id is noise to a reader.
std::string parser_message(const std::exception& e)
{
    std::string_view text = e.what();
    if (!text.empty() && text.front() == '[') {
        // "[json.exception.parse_error.101] parse error" becomes "parse error"; a text without the
        // "] " separator stays whole.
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
    // One set for each object still open, innermost last, so {"a":{"a":1}} puts its two keys in
    // different sets and neither clashes.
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
            // The insertion comes before the test of `duplicate`, so the first repeated key is the
            // one kept for the message.
            if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second && !duplicate)
                duplicate = parsed.get<std::string>();
            break;
        default:
            break;
        }
        // Answering false would make the parser discard the element.
        return true;
    };
    try {
        auto value = Json::parse(text.begin(), text.end(), on_event);
        // Checked once the whole text has parsed, so a syntax error after a repeated key answers
        // the parser's message instead.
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
        // dump() adds the quotes and escapes, and the replace handler keeps invalid UTF-8 from
        // throwing.
        return fmt::format("string {}", clipped(value.dump(-1, ' ', false, Json::error_handler_t::replace)));
    case Json::value_t::array:
        return "sequence";
    case Json::value_t::object:
        return "map";
    default:
        return "value";
    }
}

Result<std::optional<std::string>> to_optional_string(const Json* value)
{
    if (!value || value->is_null())
        return std::optional<std::string>();
    return to_string(*value).map([](std::string s) { return std::optional<std::string>(std::move(s)); });
}

// The pointer refers into `object` and lasts only as long as that member does. A null member
// counts as present and is left to the decoder.
Result<const Json*> require_field(const Json& object, std::string_view key)
{
    auto it = object.find(key);
    if (it == object.end())
        return fail(fmt::format("missing field `{}`", key));
    return &*it;
}

std::string field_error(std::string_view key, const std::string& cause) { return fmt::format("field `{}`: {}", key, cause); }

std::string invalid_type(const Json& value, std::string_view expected) { return fmt::format("invalid type: {}, expected {}", describe(value), expected); }

std::string invalid_value(const Json& value, std::string_view expected) { return fmt::format("invalid value: {}, expected {}", describe(value), expected); }

std::string invalid_length(std::size_t length, std::string_view expected) { return fmt::format("invalid length {}, expected {}", length, expected); }

Result<void> expect_object(const Json& value, std::string_view type_name)
{
    if (!value.is_object())
        return fail(invalid_type(value, type_name));
    return {};
}

// kInvalidArgs names the key before the command, the reverse of the other two formats.
std::string CommandArgs::invalid(std::string_view key, const std::string& cause) const { return fmt::format(fmt::runtime(kInvalidArgs), key, command, cause); }

std::string CommandArgs::missing(std::string_view key) const { return invalid(key, fmt::format(fmt::runtime(kMissingKey), command, key)); }

Result<const Json*> CommandArgs::find(std::string_view key) const
{
    // Tested first, so a bytes call fails even when `args` holds the key.
    if (bytes_payload)
        return fail(invalid(key, fmt::format(fmt::runtime(kBytesPayload), command, key)));
    if (args.is_object()) {
        if (auto it = args.find(key); it != args.end())
            return &*it;
    }
    // Absence is a success holding null here; value() is what turns it into a failure.
    return static_cast<const Json*>(nullptr);
}

Result<const Json*> CommandArgs::value(std::string_view key) const
{
    auto found = TRY(find(key));
    if (!found)
        return fail(missing(key));
    return found;
}

}  // namespace pelmora::json_decode
