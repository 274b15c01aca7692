/*
 * Pins the exact text a record is written as and the messages with which the reader refuses a bad
 * one. Valid records go through the writer and the reader and are compared by the struct's own
 * equality, so a field lost on the way shows. The refusals are a table of texts, each with the
 * message expected for it.
 */
#include "auth/token_data.hpp"

#include <gtest/gtest.h>

using namespace pelmora;
using namespace pelmora::auth;

TEST(TokenData, absent_optionals_are_written_as_null_and_read_back)
{
    // The negative expiry passes because neither direction checks the time's range.
    AuthTokenData data { "a.b.c", "r", -5, std::nullopt, std::nullopt, std::nullopt };
    auto text = write_auth_token_json(data).value();
    EXPECT_EQ(text, R"({"token":"a.b.c","refreshToken":"r","expiresAt":-5,"userId":null,"email":null,"apiBaseUrl":null})");
    EXPECT_EQ(read_auth_token_json(text).value(), data);

    AuthTokenData full { "t", "r", 1700000000000, "u1", "h\xC3\xA9@x.test", "http://127.0.0.1:7071/api" };
    EXPECT_EQ(write_auth_token_json(full).value(),
        "{\"token\":\"t\",\"refreshToken\":\"r\",\"expiresAt\":1700000000000,\"userId\":\"u1\",\"email\":\"h\xC3\xA9@x.test\",\"apiBaseUrl\":\"http://"
        "127.0.0.1:7071/api\"}");
    EXPECT_EQ(read_auth_token_json(write_auth_token_json(full).value()).value(), full);
}

TEST(TokenData, reader_ignores_unknown_keys_and_accepts_absent_optionals)
{
    auto data = read_auth_token_json(R"(  {"extra":[1],"token":"t","refreshToken":"r","expiresAt":7}  )").value();
    EXPECT_EQ(data, (AuthTokenData { "t", "r", 7, std::nullopt, std::nullopt, std::nullopt }));
}

TEST(TokenData, invalid_records_are_refused_with_a_message_naming_the_key)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // 9223372036854775808 is 2^63, one more than std::int64_t holds, so it has to be refused and
    // not wrapped to a negative time. In the same way 5.5 is refused, not cut to 5.
    for (const auto& c : std::vector<Case> {
             { R"({"token":"t","refreshToken":"r"})", "missing field `expiresAt`" },
             { R"({"token":"t","refreshToken":"r","expiresAt":"5"})", "field `expiresAt`: invalid type: string \"5\", expected i64" },
             { R"({"token":"t","refreshToken":"r","expiresAt":5.5})", "field `expiresAt`: invalid type: floating point `5.5`, expected i64" },
             { R"({"token":"t","refreshToken":"r","expiresAt":9223372036854775808})",
                 "field `expiresAt`: invalid value: integer `9223372036854775808`, expected i64" },
             { R"({"token":5,"refreshToken":"r","expiresAt":1})", "field `token`: invalid type: integer `5`, expected a string" },
             { R"({"token":"t","refreshToken":"r","expiresAt":1,"email":3})", "field `email`: invalid type: integer `3`, expected a string" },
             { R"({"token":"t","token":"u","refreshToken":"r","expiresAt":1})", "duplicate field `token`" },
             { "[]", "invalid type: sequence, expected struct AuthTokenData" },
             { "\"x\"", "invalid type: string \"x\", expected struct AuthTokenData" },
             { "{}", "missing field `token`" },
         }) {
        auto read = read_auth_token_json(c.text);
        // Ends the test before error() is asked of a result that holds a value.
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.error(), c.message);
    }
    // Only the failure is checked, so the parser's own wording stays free to change.
    EXPECT_FALSE(read_auth_token_json("not json"));
}

TEST(TokenData, a_string_that_is_not_utf8_cannot_be_serialised)
{
    // The byte FF never occurs in UTF-8, so the dump throws and the writer turns the exception
    // into a failed result.
    AuthTokenData data { "t\xFF", "r", 1, std::nullopt, std::nullopt, std::nullopt };
    EXPECT_FALSE(write_auth_token_json(data));
}
