#include "token_commands.hpp"

#include "decode.hpp"

namespace pelmora::auth {

Result<StoreAuthTokensRequest> decode_store_auth_tokens_request(const Json& value)
{
    if (auto object = expect_object(value, kStoreAuthTokensRequestType); !object)
        return fail(object.error());
    StoreAuthTokensRequest request;
    auto token = read_string(value, "token");
    if (!token)
        return fail(token.error());
    auto refresh = read_string(value, "refreshToken");
    if (!refresh)
        return fail(refresh.error());
    auto user_id = read_optional_string(value, "userId");
    if (!user_id)
        return fail(user_id.error());
    auto email = read_optional_string(value, "email");
    if (!email)
        return fail(email.error());
    auto base = read_optional_string(value, "apiBaseUrl");
    if (!base)
        return fail(base.error());
    request.token = std::move(*token);
    request.refresh_token = std::move(*refresh);
    request.user_id = std::move(*user_id);
    request.email = std::move(*email);
    request.api_base_url = std::move(*base);
    return request;
}

Result<GetAuthTokenRequest> decode_get_auth_token_request(const Json& value)
{
    if (auto object = expect_object(value, kGetAuthTokenRequestType); !object)
        return fail(object.error());
    auto base = read_optional_string(value, "apiBaseUrl");
    if (!base)
        return fail(base.error());
    return GetAuthTokenRequest { std::move(*base) };
}

Json record_json(const AuthTokenData& record)
{
    return Json::parse(auth_token_json(record).dump());
}

}  // namespace pelmora::auth
