/*
 * Turns the sign-in record into JSON text and back, and checks the spelling of a bearer token.
 * Writing builds an ordered object and dumps it; reading parses the text strictly and hands the
 * value to the field-by-field reader, which stops at the first failure. Neither direction applies
 * the bearer check, so a caller that needs it calls it separately.
 */
#include "token_data.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/json_decode.hpp"

namespace pelmora::auth {
namespace {

OrderedJson optional_string(const std::optional<std::string>& value) { return value ? OrderedJson(*value) : OrderedJson(nullptr); }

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

Result<AuthTokenData> read_auth_token_value(const Json& value)
{
    namespace jd = json_decode;
    TRY(jd::expect_object(value, kAuthTokenType));
    // The order of these reads decides which key is named when several are wrong: an empty object
    // is reported for `token`.
    auto token = TRY(jd::field<std::string>(value, "token"));
    auto refresh = TRY(jd::field<std::string>(value, "refreshToken"));
    auto expires = TRY(jd::field<std::int64_t>(value, "expiresAt"));
    auto user = TRY(jd::optional_field<std::string>(value, "userId"));
    auto email = TRY(jd::optional_field<std::string>(value, "email"));
    auto base = TRY(jd::optional_field<std::string>(value, "apiBaseUrl"));
    return AuthTokenData { std::move(token), std::move(refresh), expires, std::move(user), std::move(email), std::move(base) };
}

Result<AuthTokenData> read_auth_token_json(std::string_view text)
{
    auto value = TRY(json_decode::parse_strict(text));
    return read_auth_token_value(value);
}

AuthTokenData clone_auth_token_data(const AuthTokenData& data) { return data; }

bool is_bearer_token(std::string_view token)
{
    // For "ab==" the last other character is at 1, so the body is "ab". An empty token, or one of
    // "=" alone, has no body and is refused.
    const auto body_end = token.find_last_not_of('=');
    if (body_end == std::string_view::npos)
        return false;
    const auto body = token.substr(0, body_end + 1);
    // An "=" before the end, as in "a=b", stays in the body and is refused here.
    return std::all_of(body.begin(), body.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || std::string_view("-._~+/").find(c) != std::string_view::npos;
    });
}

}  // namespace pelmora::auth
