/*
 * Turns JSON arguments into typed values or into an error text that says which member was wrong.
 * The readers look a member up, convert it with the core decoder and wrap a conversion failure
 * with the key; the optional ones treat a missing member and an explicit null alike. `request_arg`
 * in the header then puts the command's name around such a cause.
 */
#include "decode.hpp"

#include <fmt/format.h>

#include "auth_state.hpp"
#include "errors.hpp"

namespace pelmora::auth {

namespace jd = json_decode;

namespace {

const Json* member(const Json& object, std::string_view key)
{
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

Unexpected invalid_member(std::string_view key, const std::string& cause) { return fail(jd::field_error(key, cause)); }

// For the number 5 where a string is expected this gives "invalid type: integer `5`, expected a
// string".
std::string invalid_type(const Json& value, std::string_view expected)
{
    return fmt::format("invalid type: {}, expected {}", jd::describe(value), expected);
}

}  // namespace

std::string invalid_args(std::string_view command, std::string_view key, std::string_view cause)
{
    return fmt::format("invalid args `{}` for command `{}`: {}", key, command, cause);
}

Result<std::shared_ptr<AuthState>> managed_auth_state(shell::AppHandle& app, std::string_view command)
{
    if (auto state = app.state().try_get<AuthState>())
        return state;
    // The message is a named constant rather than a literal, so fmt parses it at run time; the
    // command's name fills its placeholder.
    return fail(fmt::format(fmt::runtime(kStateMissing), command));
}

Result<const Json*> command_arg(const shell::Invoke& invoke, std::string_view command, std::string_view key)
{
    jd::CommandArgs args { command, invoke.args, invoke.bytes_payload.has_value() };
    return args.value(key);
}

Result<void> expect_object(const Json& value, std::string_view type_name)
{
    if (!value.is_object())
        return fail(invalid_type(value, type_name));
    return {};
}

Result<std::string> read_string(const Json& object, std::string_view key)
{
    // A missing member's error is passed on as it is; a member of the wrong type gets its key
    // added by `invalid_member`.
    auto value = jd::require_field(object, key);
    if (!value)
        return fail(value.error());
    auto text = jd::to_string(**value);
    if (!text)
        return invalid_member(key, text.error());
    return text;
}

Result<std::optional<std::string>> read_optional_string(const Json& object, std::string_view key)
{
    // A missing member goes in as a null pointer, which leaves that case to the core decoder.
    auto text = jd::to_optional_string(member(object, key));
    if (!text)
        return invalid_member(key, text.error());
    return text;
}

Result<bool> read_bool(const Json& object, std::string_view key)
{
    auto value = jd::require_field(object, key);
    if (!value)
        return fail(value.error());
    auto flag = jd::to_bool(**value);
    if (!flag)
        return invalid_member(key, flag.error());
    return flag;
}

Result<std::optional<bool>> read_optional_bool(const Json& object, std::string_view key)
{
    const Json* value = member(object, key);
    if (!value || value->is_null())
        return std::optional<bool>();
    auto flag = jd::to_bool(*value);
    if (!flag)
        return invalid_member(key, flag.error());
    // An explicit false stays a value here, distinct from the empty optional of a missing member.
    return std::optional<bool>(*flag);
}

Result<std::uint64_t> read_u64(const Json& object, std::string_view key)
{
    auto value = jd::require_field(object, key);
    if (!value)
        return fail(value.error());
    const Json& number = **value;
    // This test comes first because `is_number_integer` also holds for unsigned numbers. Parsed
    // from text, 7 is accepted, -1 is an invalid value, and 1.5 or "7" is an invalid type.
    if (number.is_number_unsigned())
        return number.get<std::uint64_t>();
    if (number.is_number_integer())
        return invalid_member(key, fmt::format("invalid value: {}, expected u64", jd::describe(number)));
    return invalid_member(key, invalid_type(number, "u64"));
}

Result<std::optional<std::uint64_t>> read_optional_u64(const Json& object, std::string_view key)
{
    const Json* value = member(object, key);
    if (!value || value->is_null())
        return std::optional<std::uint64_t>();
    // A member that is present must be a full u64: -1 is a failure here and does not become an
    // empty optional.
    return read_u64(object, key).map([](std::uint64_t n) { return std::optional<std::uint64_t>(n); });
}

Result<std::optional<double>> read_optional_number(const Json& object, std::string_view key)
{
    const Json* value = member(object, key);
    if (!value || value->is_null())
        return std::optional<double>();
    if (!value->is_number())
        return invalid_member(key, invalid_type(*value, "f64"));
    // Integers are accepted too and converted, so those beyond 2^53 may be rounded:
    // 9007199254740993 becomes 9007199254740992.
    return std::optional<double>(value->get<double>());
}

}  // namespace pelmora::auth
