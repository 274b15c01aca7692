#include "token_data.hpp"

#include <fmt/format.h>

#include "core/json_decode.hpp"

namespace pelmora::auth {
namespace {

OrderedJson optional_string(const std::optional<std::string>& value) { return value ? OrderedJson(*value) : OrderedJson(nullptr); }

Result<std::string> read_json_string(const Json& object, std::string_view key)
{
    auto field = json_decode::require_field(object, key);
    if (!field)
        return fail(field.error());
    auto text = json_decode::to_string(**field);
    if (!text)
        return fail(json_decode::field_error(key, text.error()));
    return text;
}

}  // namespace

OrderedJson auth_token_json(const AuthTokenData& data)
{
    OrderedJson record = OrderedJson::object();
    record["token"] = data.token;
    record["refreshToken"] = data.refresh_token;
    record["expiresAt"] = data.expires_at;
    record["userId"] = optional_string(data.user_id);
    record["email"] = optional_string(data.email);
    record["apiBaseUrl"] = optional_string(data.api_base_url);
    return record;
}

Result<std::string> write_auth_token_json(const AuthTokenData& data)
{
    try {
        return auth_token_json(data).dump();
    } catch (const OrderedJson::exception& e) {
        return fail(e.what());
    }
}

Result<std::int64_t> read_json_i64(const Json& object, std::string_view key)
{
    auto field = json_decode::require_field(object, key);
    if (!field)
        return fail(field.error());
    auto number = json_decode::to_i64(**field);
    if (!number)
        return fail(json_decode::field_error(key, number.error()));
    return number;
}

Result<std::optional<std::string>> read_json_optional_string(const Json& object, std::string_view key)
{
    auto it = object.find(key);
    auto text = json_decode::to_optional_string(it == object.end() ? nullptr : &*it);
    if (!text)
        return fail(json_decode::field_error(key, text.error()));
    return text;
}

Result<AuthTokenData> read_auth_token_value(const Json& value)
{
    if (!value.is_object())
        return fail(fmt::format("invalid type: {}, expected {}", json_decode::describe(value), kAuthTokenType));
    AuthTokenData data;
    auto token = read_json_string(value, "token");
    if (!token)
        return fail(token.error());
    auto refresh = read_json_string(value, "refreshToken");
    if (!refresh)
        return fail(refresh.error());
    auto expires = read_json_i64(value, "expiresAt");
    if (!expires)
        return fail(expires.error());
    auto user = read_json_optional_string(value, "userId");
    if (!user)
        return fail(user.error());
    auto email = read_json_optional_string(value, "email");
    if (!email)
        return fail(email.error());
    auto base = read_json_optional_string(value, "apiBaseUrl");
    if (!base)
        return fail(base.error());
    return AuthTokenData { std::move(*token), std::move(*refresh), *expires, std::move(*user), std::move(*email), std::move(*base) };
}

Result<AuthTokenData> read_auth_token_json(std::string_view text)
{
    auto value = json_decode::parse_strict(text);
    if (!value)
        return fail(value.error());
    return read_auth_token_value(*value);
}

AuthTokenData clone_auth_token_data(const AuthTokenData& data) { return data; }

}  // namespace pelmora::auth
