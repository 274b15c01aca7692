#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"
#include "core/result.hpp"

namespace pelmora::auth {

inline constexpr std::string_view kInvalidBase64 = "Invalid base64 character";
inline constexpr std::int64_t kDefaultTokenLifetimeMs = 3'600'000;

// Wall-clock milliseconds since the Unix epoch; 0 for a clock before the epoch.
std::int64_t now_ms();

// The lenient decoder of token payloads: stops at the first "=", refuses any character outside
// the standard alphabet, drops left-over bits.
Result<std::vector<std::uint8_t>> decode_base64(std::string_view text);

// The claims of the token's payload (not verified), or null when it has none that can be read.
Json token_claims(std::string_view token);

// The token's "exp" claim in milliseconds, saturated at the limits of a signed 64-bit value; one
// hour after `now` when the token has no usable "exp".
std::int64_t token_expiry_ms(std::string_view token, std::int64_t now);
std::int64_t token_expiry_ms(std::string_view token);

// The first string among the name-identifier claim, "nameid" and "sub".
std::optional<std::string> user_id_from_token(std::string_view token);

// Same user id when both tokens name one; otherwise whether the tokens are identical.
bool same_account(std::string_view a, std::string_view b);

}  // namespace pelmora::auth
