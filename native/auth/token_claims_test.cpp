/*
 * Checks the claim readers on hand-built tokens: token_with encodes a JSON text as the middle
 * segment between a dummy header and signature, and the tests pass the result to the expiry, user
 * id and account functions. The expiry tests hand in kNow as the current time, so the one-hour
 * default is an exact number and no wall clock is involved.
 */
#include "auth/token_claims.hpp"

#include <limits>

#include <gtest/gtest.h>

using namespace pelmora;
using namespace pelmora::auth;

namespace {

// A token whose payload is `claims` in the URL-safe alphabet without padding.
std::string token_with(const std::string& claims)
{
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    std::uint32_t bits = 0;
    int count = 0;
    for (unsigned char c : claims) {
        // Bits collect at the low end and leave six at a time from the top; the mask drops those
        // already written. "M" (01001101) gives 010011, "T", and leaves 01.
        bits = (bits << 8) | c;
        count += 8;
        while (count >= 6) {
            count -= 6;
            out += alphabet[(bits >> count) & 63];
        }
    }
    // Left-over bits are filled with zeros on the right: 01 becomes 010000, "Q", so "M" encodes to
    // "TQ".
    if (count > 0)
        out += alphabet[(bits << (6 - count)) & 63];
    return "h." + out + ".s";
}

constexpr std::int64_t kNow = 1'000'000;

}  // namespace

TEST(TokenClaims, base64_is_lenient_about_padding_and_strict_about_characters)
{
    EXPECT_EQ(decode_base64("TWFu").value(), (std::vector<std::uint8_t> { 'M', 'a', 'n' }));
    EXPECT_EQ(decode_base64("TWE").value(), decode_base64("TWE=").value());
    // Decoding ends at the first "=", so the characters after it are never checked.
    EXPECT_EQ(decode_base64("TQ==garbage!").value(), (std::vector<std::uint8_t> { 'M' }));
    EXPECT_EQ(decode_base64("TW E").error(), "Invalid base64 character");
    // The URL alphabet is refused here because token_claims translates it before calling the
    // decoder.
    EXPECT_EQ(decode_base64("TW-_").error(), "Invalid base64 character");
}

TEST(TokenClaims, expiry_comes_from_an_integer_exp_or_defaults_to_one_hour)
{
    struct Case {
        std::string token;
        std::int64_t expected;
    };
    const auto hour = kNow + 3'600'000;
    // Fractional and exponent forms parse as floating point, so they give no expiry even when
    // whole; 18446744073709551615 is an integer but exceeds the signed range.
    for (const auto& c : std::vector<Case> {
             { token_with(R"({"exp":1700000000})"), 1'700'000'000'000 },
             { token_with(R"({"exp":-10})"), -10'000 },
             { token_with(R"({"exp":1700000000.0})"), hour },
             { token_with(R"({"exp":1.7e9})"), hour },
             { token_with(R"({"exp":"1700000000"})"), hour },
             { token_with(R"({"exp":18446744073709551615})"), hour },
             { token_with(R"({"sub":"x"})"), hour },
             { token_with("[1]"), hour },
             { "nodots", hour },
             { "h.not base64.s", hour },
             // Beyond what milliseconds can hold: saturated instead of wrapping into the past.
             { token_with(R"({"exp":9223372036854775807})"), std::numeric_limits<std::int64_t>::max() },
             { token_with(R"({"exp":-9223372036854775808})"), std::numeric_limits<std::int64_t>::min() },
         }) {
        EXPECT_EQ(token_expiry_ms(c.token, kNow), c.expected) << c.token;
    }
}

TEST(TokenClaims, url_safe_payloads_with_or_without_padding_decode_alike)
{
    // "?>?" encodes to "Pz4_" in the URL-safe alphabet, exercising "_".
    auto token = token_with(R"({"sub":"?>?>","exp":5})");
    // Guards the test itself: without one of these characters the alphabet translation would go
    // unexercised.
    ASSERT_NE(token.find_first_of("-_"), std::string::npos);
    EXPECT_EQ(token_expiry_ms(token, kNow), 5000);
    // Strips "h." and ".s", four characters in all.
    auto payload = token.substr(2, token.size() - 4);
    EXPECT_EQ(token_expiry_ms("h." + payload + "==.s", kNow), 5000);
    EXPECT_EQ(token_expiry_ms("h." + payload, kNow), 5000);
}

TEST(TokenClaims, user_id_takes_the_first_string_claim_in_order)
{
    EXPECT_EQ(user_id_from_token(token_with(R"({"nameid":"n","sub":"s"})")), "n");
    EXPECT_EQ(user_id_from_token(token_with(R"({"nameid":5,"sub":"s"})")), "s");
    EXPECT_EQ(user_id_from_token(token_with(R"({"http://schemas.xmlsoap.org/ws/2005/05/identity/claims/nameidentifier":"c","nameid":"n"})")), "c");
    EXPECT_EQ(user_id_from_token(token_with(R"({"sub":""})")), "");
    EXPECT_EQ(user_id_from_token("nodots"), std::nullopt);
    EXPECT_EQ(user_id_from_token(token_with(R"({"exp":1})")), std::nullopt);
}

TEST(TokenClaims, same_account_compares_user_ids_else_whole_tokens)
{
    EXPECT_TRUE(same_account(token_with(R"({"sub":"u","exp":1})"), token_with(R"({"sub":"u","exp":2})")));
    // User ids are compared case-sensitively.
    EXPECT_FALSE(same_account(token_with(R"({"sub":"u"})"), token_with(R"({"sub":"U"})")));
    EXPECT_FALSE(same_account(token_with(R"({"exp":1})"), token_with(R"({"exp":2})")));
    EXPECT_TRUE(same_account(token_with(R"({"exp":1})"), token_with(R"({"exp":1})")));
    // Just one side names a user, so the unequal token texts decide.
    EXPECT_FALSE(same_account(token_with(R"({"sub":"u"})"), token_with(R"({"exp":1})")));
}
