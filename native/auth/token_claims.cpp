/*
 * Reads claims out of the middle segment of a dot-separated token and derives an expiry and a user
 * id from them, without checking the signature. token_claims decodes and parses, and yields null
 * for whatever it cannot read; the expiry and user id functions build on it and turn that null
 * into a default or an empty optional. same_account in turn compares two user ids. No state is
 * kept between calls.
 */
#include "token_claims.hpp"

#include <chrono>
#include <limits>

#include "core/base64.hpp"
#include "core/json.hpp"

namespace pelmora::auth {
namespace {

constexpr std::string_view kNameIdentifierClaim = "http://schemas.xmlsoap.org/ws/2005/05/identity/claims/nameidentifier";

std::int64_t saturating_times_1000(std::int64_t seconds)
{
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    // Tested before multiplying, since signed overflow is undefined. max / 1000 is
    // 9223372036854775, which still fits once multiplied; one second more would not.
    if (seconds > max / 1000)
        return max;
    if (seconds < min / 1000)
        return min;
    return seconds * 1000;
}

}  // namespace

Json token_claims(std::string_view token)
{
    auto first = token.find('.');
    if (first == std::string_view::npos)
        return nullptr;
    auto rest = token.substr(first + 1);
    // Without a second dot, find gives npos and the rest of the token is the payload, so "h.abc"
    // reads like "h.abc.s".
    std::string payload(rest.substr(0, rest.find('.')));
    // Payloads are written in the URL alphabet; the standard one is read as well, even mixed in.
    for (auto& c : payload) {
        if (c == '-')
            c = '+';
        else if (c == '_')
            c = '/';
    }
    auto bytes = decode_base64(payload);
    if (!bytes)
        return nullptr;
    // With exceptions off, malformed JSON gives a discarded value, which is not an object and so
    // ends as null too.
    auto claims = Json::parse(bytes->begin(), bytes->end(), nullptr, false);
    return claims.is_object() ? claims : Json(nullptr);
}

std::int64_t now_ms()
{
    using namespace std::chrono;
    auto since = system_clock::now().time_since_epoch();
    if (since.count() < 0)
        return 0;
    return duration_cast<milliseconds>(since).count();
}

Result<std::vector<std::uint8_t>> decode_base64(std::string_view text)
{
    auto bytes = from_base64_lenient(text);
    if (!bytes)
        return fail(std::string(kInvalidBase64));
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::int64_t token_expiry_ms(std::string_view token, std::int64_t now)
{
    auto claims = token_claims(token);
    if (claims.is_object()) {
        auto exp = claims.find("exp");
        // is_number_integer also holds for unsigned values, so they are excluded here and
        // range-checked below before the cast.
        if (exp != claims.end() && exp->is_number_integer() && !exp->is_number_unsigned())
            return saturating_times_1000(exp->get<std::int64_t>());
        // Non-negative integers are stored unsigned; those within the signed range count too.
        if (exp != claims.end() && exp->is_number_unsigned()
            && exp->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return saturating_times_1000(static_cast<std::int64_t>(exp->get<std::uint64_t>()));
    }
    return now + kDefaultTokenLifetimeMs;
}

std::int64_t token_expiry_ms(std::string_view token) { return token_expiry_ms(token, now_ms()); }

std::optional<std::string> user_id_from_token(std::string_view token)
{
    auto claims = token_claims(token);
    if (!claims.is_object())
        return std::nullopt;
    // A claim of another type is passed over, but an empty string counts as an id.
    for (auto name : { kNameIdentifierClaim, std::string_view("nameid"), std::string_view("sub") }) {
        auto it = claims.find(name);
        if (it != claims.end() && it->is_string())
            return it->get<std::string>();
    }
    return std::nullopt;
}

bool same_account(std::string_view a, std::string_view b)
{
    auto id_a = user_id_from_token(a);
    auto id_b = user_id_from_token(b);
    if (id_a && id_b)
        return *id_a == *id_b;
    return a == b;
}

}  // namespace pelmora::auth
