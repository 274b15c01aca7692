#include "token_commands.hpp"

#include "core/json_decode.hpp"
#include "errors.hpp"
#include "token_data.hpp"

namespace pelmora::auth {

namespace jd = json_decode;

Result<StoreAuthTokensRequest> decode_store_auth_tokens_request(const Json& value)
{
    TRY(jd::expect_object(value, kStoreAuthTokensRequestType));
    StoreAuthTokensRequest request;
    request.token = TRY(jd::field<std::string>(value, "token"));
    request.refresh_token = TRY(jd::field<std::string>(value, "refreshToken"));
    // The tokens go out in an Authorization header and a JSON body: a line break inside would let
    // them write further headers, and any other character outside the bearer set would reach the
    // backend changed.
    for (auto [key, token] : { std::pair { "token", &request.token }, std::pair { "refreshToken", &request.refresh_token } }) {
        if (!is_bearer_token(*token))
            return fail(jd::field_error(key, jd::invalid_value(Json(*token), kBearerTokenExpected)));
    }
    request.user_id = TRY(jd::optional_field<std::string>(value, "userId"));
    request.email = TRY(jd::optional_field<std::string>(value, "email"));
    request.api_base_url = TRY(jd::optional_field<std::string>(value, "apiBaseUrl"));
    return request;
}

Result<GetAuthTokenRequest> decode_get_auth_token_request(const Json& value)
{
    TRY(jd::expect_object(value, kGetAuthTokenRequestType));
    return GetAuthTokenRequest { TRY(jd::optional_field<std::string>(value, "apiBaseUrl")) };
}

Json record_json(const AuthTokenData& record) { return Json::parse(auth_token_json(record).dump()); }

}  // namespace pelmora::auth
