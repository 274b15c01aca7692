#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "token_data.hpp"

namespace pelmora::auth {

// Whether `stored` and another access token (with the user id its holder recorded) belong to the
// same user. The tokens' user-id claims decide when both have one; otherwise the recorded user
// ids decide when both records have one, since opaque tokens of one user differ after every
// refresh; otherwise only identical tokens match.
bool same_signed_in_user(const AuthTokenData& stored, std::string_view other_token, const std::optional<std::string>& other_user_id);

}  // namespace pelmora::auth
