#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.hpp"
#include "core/result.hpp"

namespace pelmora::auth {

// The sign-in record: what is persisted and what the token commands answer.
struct AuthTokenData {
    std::string token;
    std::string refresh_token;
    std::int64_t expires_at = 0;  // milliseconds since the Unix epoch
    std::optional<std::string> user_id;
    std::optional<std::string> email;
    std::optional<std::string> api_base_url;

    bool operator==(const AuthTokenData&) const = default;
};

inline constexpr std::string_view kAuthTokenType = "struct AuthTokenData";

// The record's fixed layout: token, refreshToken, expiresAt, userId, email, apiBaseUrl, every key
// present (null when absent).
OrderedJson auth_token_json(const AuthTokenData& data);

// Compact JSON of the record; fails only when a string is not valid UTF-8.
Result<std::string> write_auth_token_json(const AuthTokenData& data);

// The strict reader: one JSON object; the three required keys present; the optional ones absent,
// null or strings; unknown keys ignored; a key given twice refused. Messages name the key.
Result<AuthTokenData> read_auth_token_json(std::string_view text);
Result<AuthTokenData> read_auth_token_value(const Json& value);

AuthTokenData clone_auth_token_data(const AuthTokenData& data);

// Whether `token` can travel as a bearer credential unchanged: one or more letters, digits and
// "-._~+/", then any number of "=" (RFC 6750's b64token). Anything else (a line break, a space,
// U+0085 or any other character past ASCII) would be cut, folded or re-encoded on its way into
// a header, so such a token is never stored.
bool is_bearer_token(std::string_view token);

}  // namespace pelmora::auth
