/*
 * Compares two sign-ins by the first kind of identity that both sides carry.
 */
#include "account.hpp"

#include "token_claims.hpp"

namespace pelmora::auth {

bool same_signed_in_user(const AuthTokenData& stored, std::string_view other_token, const std::optional<std::string>& other_user_id)
{
    if (user_id_from_token(stored.token) && user_id_from_token(other_token))
        return same_account(stored.token, other_token);
    // Also reached when only one token yields an id; that id then decides nothing.
    if (stored.user_id && other_user_id)
        return *stored.user_id == *other_user_id;
    return same_account(stored.token, other_token);
}

}  // namespace pelmora::auth
