#pragma once

#include <optional>
#include <string>

#include "auth_state.hpp"
#include "core/json.hpp"
#include "core/result.hpp"

namespace pelmora::auth {

inline constexpr std::string_view kStoreAuthTokensRequestType = "struct StoreAuthTokensRequest";
inline constexpr std::string_view kGetAuthTokenRequestType = "struct GetAuthTokenRequest";

struct StoreAuthTokensRequest {
    std::string token;
    std::string refresh_token;
    std::optional<std::string> user_id;
    std::optional<std::string> email;
    std::optional<std::string> api_base_url;
};

struct GetAuthTokenRequest {
    std::optional<std::string> api_base_url;
};

Result<StoreAuthTokensRequest> decode_store_auth_tokens_request(const Json& value);
Result<GetAuthTokenRequest> decode_get_auth_token_request(const Json& value);

// A record as the token commands answer it: all six keys, absent values as null.
Json record_json(const AuthTokenData& record);

}  // namespace pelmora::auth
