/*
 * Drives the token commands by name through AuthFixture and checks their outcome in the command's
 * answer, the record in memory and the text in the credential store. Each fixture starts signed
 * out at kFakeNow with its own store, so a test first seeds a record with sign_in or
 * store_auth_tokens where it needs one, and loops build a fresh fixture per turn to keep cases
 * apart. Waits of the refresh task run on the fake clock, which the sign-out test parks to catch
 * the cancellation.
 */
#include "auth/token_commands.hpp"

#include <gtest/gtest.h>

#include "auth/commands.hpp"
#include "auth/errors.hpp"
#include "auth/testing/auth_fixture.hpp"

using namespace pelmora;
using namespace pelmora::auth;
using namespace pelmora::auth::testing;

namespace {

constexpr std::int64_t kHour = 3'600'000;

// exp is in whole seconds, so expires_ms must be a multiple of 1000 to come back unchanged;
// kFakeNow and kHour both are.
std::string token_for(const std::string& user, std::int64_t expires_ms) { return make_token({ { "sub", user }, { "exp", expires_ms / 1000 } }); }

Json store_args(const std::string& token, const std::string& refresh, Json extra = Json::object())
{
    Json request = { { "token", token }, { "refreshToken", refresh } };
    request.update(extra);
    return Json { { "request", request } };
}

}  // namespace

TEST(TokenCommands, store_keeps_a_later_record_of_the_same_user)
{
    struct Case {
        const char* name;
        std::string user;
        std::int64_t expiry;
        bool replaces;
    };
    // The record in place expires two hours after kFakeNow. A same-user token that expires sooner
    // loses to it; a tie replaces it, and another user's token replaces it even when it expires
    // sooner.
    const std::vector<Case> cases {
        { "same user, earlier", "u1", kFakeNow + kHour, false },
        { "same user, equal", "u1", kFakeNow + 2 * kHour, true },
        { "same user, later", "u1", kFakeNow + 3 * kHour, true },
        { "other user, earlier", "u2", kFakeNow + kHour, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AuthFixture f(commands());
        const AuthTokenData before { token_for("u1", kFakeNow + 2 * kHour), "r-old", kFakeNow + 2 * kHour, "u1", "a@b.test", f.api() };
        f.sign_in(before);
        const auto written = f.store->data;

        auto answer = f.call("store_auth_tokens", store_args(token_for(c.user, c.expiry), "r-new", { { "userId", c.user } }));

        ASSERT_TRUE(answer) << answer.error();
        if (c.replaces) {
            // The new record takes nothing over from the old one: email and API address, absent
            // from the request, become empty.
            const AuthTokenData after { token_for(c.user, c.expiry), "r-new", c.expiry, c.user, std::nullopt, std::nullopt };
            EXPECT_EQ(*answer, record_json(after));
            EXPECT_EQ(f.stored(), after);
            EXPECT_EQ(f.store->data, write_auth_token_json(after).value());
        } else {
            EXPECT_EQ(*answer, record_json(before));
            EXPECT_EQ(f.stored(), before);
            EXPECT_EQ(f.store->data, written);
        }
    }
}

TEST(TokenCommands, store_takes_the_fields_as_given_and_answers_all_six_keys)
{
    AuthFixture f(commands());
    // An explicit null is accepted for an optional field; expiresAt is not in the request and
    // comes out as the token's exp in milliseconds.
    auto answer = f.call("store_auth_tokens", store_args(token_for("u1", kFakeNow + kHour), "r-1", { { "email", nullptr } }));
    ASSERT_TRUE(answer);
    // The token names u1, but the user id is only what the page stored.
    EXPECT_EQ(*answer,
        (Json { { "token", token_for("u1", kFakeNow + kHour) }, { "refreshToken", "r-1" }, { "expiresAt", kFakeNow + kHour }, { "userId", nullptr },
            { "email", nullptr }, { "apiBaseUrl", nullptr } }));
    EXPECT_EQ(f.call("get_stored_auth_tokens"), answer);
    // The page receives the record in its own member order.
    EXPECT_EQ(auth_token_json(*read_auth_token_json(answer->dump())).dump(),
        R"({"token":")" + token_for("u1", kFakeNow + kHour) + R"(","refreshToken":"r-1","expiresAt":)" + std::to_string(kFakeNow + kHour)
            + R"(,"userId":null,"email":null,"apiBaseUrl":null})");

    // A failed write fails the whole command, and memory keeps the earlier record rather than
    // running ahead of the store.
    f.store->write_error = "keyring locked";
    EXPECT_EQ(f.call("store_auth_tokens", store_args("other", "r-2")).error(), "Failed to persist auth tokens: keyring locked");
    EXPECT_EQ(f.call("get_stored_auth_tokens"), answer);
}

TEST(TokenCommands, signed_out_state_answers_null_or_auth_required)
{
    AuthFixture f(commands());
    // An empty request decodes, since apiBaseUrl is optional, so the errors below come from the
    // signed-out state alone.
    const Json request { { "request", Json::object() } };
    EXPECT_EQ(f.call("get_stored_auth_tokens"), Json(nullptr));
    EXPECT_EQ(f.call("get_auth_token", request).error(), "AUTH_REQUIRED: Authentication required");
    EXPECT_EQ(f.call("refresh_auth_token", request).error(), "AUTH_REQUIRED: Authentication required");
    // Clearing with no record and stopping with no refresh task succeed rather than fail.
    EXPECT_EQ(f.call("clear_auth_tokens"), Json(nullptr));
    EXPECT_EQ(f.call("stop_auth_refresh_scheduler"), Json(nullptr));
}

TEST(TokenCommands, clear_signs_out_in_memory_and_in_the_store)
{
    AuthFixture f(commands());
    // With no free sleeps, the refresh task's first wait parks until cancelled, which keeps the
    // task alive for the sign-out.
    f.clock->park_after(0);
    f.sign_in(AuthTokenData { "t", "r", kFakeNow + kHour, "u1", {}, f.api() });
    ASSERT_TRUE(f.call("start_auth_refresh_scheduler", Json { { "request", Json::object() } }));
    // The task has to be in its wait before the clear: the clock counts a cancellation only when
    // it ends a parked wait.
    ASSERT_TRUE(f.clock->wait_for_sleeps(1));

    EXPECT_EQ(f.call("clear_auth_tokens"), Json(nullptr));

    EXPECT_EQ(f.stored(), std::nullopt);
    EXPECT_EQ(f.store->data, std::nullopt);
    EXPECT_TRUE(f.clock->wait_for_cancelled(1));
}

TEST(TokenCommands, argument_errors_name_the_expected_record)
{
    AuthFixture f(commands());
    // Three stages can fail: the request key is absent, its value is not an object, or a required
    // field is missing.
    EXPECT_EQ(
        f.call("store_auth_tokens").error(), "invalid args `request` for command `store_auth_tokens`: command store_auth_tokens missing required key request");
    EXPECT_EQ(f.call("store_auth_tokens", Json { { "request", 5 } }).error(),
        "invalid args `request` for command `store_auth_tokens`: invalid type: integer `5`, expected struct StoreAuthTokensRequest");
    EXPECT_EQ(f.call("store_auth_tokens", Json { { "request", { { "token", "t" } } } }).error(),
        "invalid args `request` for command `store_auth_tokens`: missing field `refreshToken`");
    EXPECT_EQ(f.call("get_auth_token", Json { { "request", "x" } }).error(),
        "invalid args `request` for command `get_auth_token`: invalid type: string \"x\", expected struct GetAuthTokenRequest");
    EXPECT_EQ(f.call("start_auth_refresh_scheduler").error(),
        "invalid args `request` for command `start_auth_refresh_scheduler`: command start_auth_refresh_scheduler missing required key request");
}

TEST(TokenCommands, only_tokens_a_bearer_header_carries_unchanged_are_stored)
{
    // Besides line breaks, blanks, separators and control or non-ASCII characters, this covers the
    // place of "=": it may only trail other characters, so "==" and "a=b" are refused.
    const std::vector<std::string> refused { "t\r\nX-Injected: yes", "t\u0085x", "t x", "t\tx", "t\x7f", "caf\u00e9", "", "==", "a=b", "a;b", "a,b" };
    for (const auto& key : { "token", "refreshToken" }) {
        for (const auto& token : refused) {
            AuthFixture f(commands());
            Json request = { { "token", "t" }, { "refreshToken", "r" }, { "apiBaseUrl", f.api() } };
            request[key] = token;
            auto answer = f.call("store_auth_tokens", { { "request", request } });
            ASSERT_FALSE(answer) << key << " " << token;
            // rfind from position 0 is a prefix test; the quoted value that follows differs per
            // token.
            EXPECT_EQ(answer.error().rfind(std::string("invalid args `request` for command `store_auth_tokens`: field `") + key + "`: invalid value: ", 0), 0u)
                << answer.error();
            EXPECT_NE(answer.error().find(kBearerTokenExpected), std::string::npos) << answer.error();
            EXPECT_EQ(f.stored(), std::nullopt);
        }
    }
    // One token with dots, one with the accepted punctuation, one with trailing padding; each is
    // used for both fields, so both checks must pass.
    for (const auto& token : { "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJ1MSJ9.c2ln", "AZaz09-._~+/", "abc==" }) {
        AuthFixture f(commands());
        EXPECT_TRUE(f.call("store_auth_tokens", { { "request", { { "token", token }, { "refreshToken", token }, { "apiBaseUrl", f.api() } } } })) << token;
        ASSERT_TRUE(f.stored()) << token;
        EXPECT_EQ(f.stored()->token, token);
    }
}
