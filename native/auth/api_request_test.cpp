/*
 * Runs the native_api_request command against a loopback HTTP server and checks both what goes
 * over the wire and what the page gets back, and tests the two URL helpers on their own. The
 * command tests build an AuthFixture from the same commands() table, sign in where a stored record
 * is needed, call the command by name and read the requests the server recorded. Refusals are
 * matched by their exact text and mostly paired with a request count, so that one raised only
 * after sending would fail as well.
 */
#include "auth/api_request.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "auth/commands.hpp"
#include "auth/testing/auth_fixture.hpp"

using namespace pelmora;
using namespace pelmora::auth;
using namespace pelmora::auth::testing;
using http::loopback::RecordedRequest;
using http::loopback::Reply;
using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

// The token's exp claim counts seconds and the record's expiry milliseconds, so 3600 and 3'600'000
// both mean one hour after kFakeNow. With an unexpired token, the request counts below hold the
// API calls alone and no refresh.
AuthTokenData signed_in(const std::string& base)
{
    return AuthTokenData { make_token({ { "sub", "u1" }, { "exp", kFakeNow / 1000 + 3600 } }), "r-1", kFakeNow + 3'600'000, "u1", std::nullopt, base };
}

// The command decodes the argument under the key `request`, so the fields have to sit one level
// down.
Json api_call(Json request) { return Json { { "request", std::move(request) } }; }

}  // namespace

TEST(ApiUrl, joins_with_one_slash_and_resolves_the_base_url)
{
    // Slashes are collapsed where the two parts meet: one trailing and two leading ones become a
    // single slash, and the query is kept as it is.
    EXPECT_EQ(join_api_url("http://h/api/", "//horses?x=1"), "http://h/api/horses?x=1");
    EXPECT_EQ(join_api_url("http://h/api", "horses"), "http://h/api/horses");
    // Outside that joint nothing is trimmed: the leading space of the base and the trailing slash
    // of the endpoint both survive.
    EXPECT_EQ(join_api_url(" http://h/api//", "/a/"), " http://h/api/a/");

    AuthTokenData stored { "t", "r", 0, {}, {}, "http://stored/api" };
    struct Case {
        std::optional<std::string> given;
        std::optional<AuthTokenData> stored;
        std::optional<std::string> resolved;
    };
    // Only an absent URL falls back to the stored one. A URL that is given but blank, Unicode
    // spaces included, is an error even when a stored base exists, and so is a record without a
    // base.
    const std::vector<Case> cases {
        { std::nullopt, stored, "http://stored/api" },
        { "http://given/api", stored, "http://given/api" },
        { "", stored, std::nullopt },
        { " \t\n", stored, std::nullopt },
        { "\xC2\xA0\xE3\x80\x80", stored, std::nullopt },  // no-break and ideographic spaces
        { std::nullopt, std::nullopt, std::nullopt },
        { std::nullopt, AuthTokenData { "t", "r", 0, {}, {}, {} }, std::nullopt },
    };
    for (const auto& c : cases) {
        auto resolved = resolve_api_base_url(c.given, c.stored);
        if (c.resolved)
            EXPECT_EQ(resolved, *c.resolved);
        else
            EXPECT_EQ(resolved.error(), "API base URL is not configured");
    }
}

TEST(NativeApiRequest, sends_the_headers_in_order_and_the_body_with_sorted_members)
{
    AuthFixture f(commands());
    f.sign_in(signed_in(f.api()));
    // The reply has its members out of order at both levels, so the dump checked below shows that
    // nested objects are sorted too.
    f.server.set_handler([](const RecordedRequest&) { return Reply { 200, {}, R"({"zeta":1,"alpha":{"y":2,"x":1}})" }; });

    auto answer = f.call("native_api_request",
        api_call({ { "endpoint", "/horses" }, { "method", "patch" }, { "body", { { "name", "Bo" }, { "age", 7 } } }, { "requiresAuth", true } }));

    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(answer->dump(), R"({"alpha":{"x":1,"y":2},"zeta":1})");
    auto sent = f.server.requests().at(0);
    // The method goes out as the page spelled it, not in upper case.
    EXPECT_EQ(sent.method, "patch");
    EXPECT_EQ(sent.target, "/api/horses");
    // ElementsAre fails on a missing, an extra or a reordered name, so this pins the order as well
    // as the set.
    EXPECT_THAT(wire_headers(sent), ElementsAre("Accept", "X-Correlation-ID", "X-App-Version", "X-App-Platform", "Authorization", "Content-Type"));
    EXPECT_EQ(sent.header("Accept"), "application/json");
    // Building the record a second time gives the expected value because make_token yields the
    // same text for the same claims.
    EXPECT_EQ(sent.header("Authorization"), "Bearer " + signed_in(f.api()).token);
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    // The page gave name before age; the body is sent with its members sorted.
    EXPECT_EQ(sent.body, R"({"age":7,"name":"Bo"})");
}

TEST(NativeApiRequest, sends_neither_body_nor_token_unless_asked)
{
    AuthFixture f(commands());
    f.sign_in(signed_in(f.api()));
    // A null body counts as no body, so Content-Type is missing below as well. The user is signed
    // in, yet without requiresAuth no token is attached; the stored record only supplies the base
    // URL.
    ASSERT_TRUE(f.call("native_api_request", api_call({ { "endpoint", "a" }, { "method", "DELETE" }, { "body", nullptr } })));
    ASSERT_TRUE(f.call("native_api_request", api_call({ { "endpoint", "b" }, { "method", "GET" }, { "apiBaseUrl", f.api() } })));

    auto sent = f.server.requests();
    // A hard assertion, since the lines below index both requests.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(wire_headers(sent[0]), ElementsAre("Accept", "X-Correlation-ID", "X-App-Version", "X-App-Platform"));
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_FALSE(sent[1].header("Authorization"));
    // The correlation ID is made for each request, not once per application or session.
    EXPECT_NE(sent[0].header("X-Correlation-ID"), sent[1].header("X-Correlation-ID"));

    // A version text that cannot be a header value is left out rather than sent broken.
    f.app->mutable_context().package.version = "1.4.2\r\nX-Injected: 1";
    ASSERT_TRUE(f.call("native_api_request", api_call({ { "endpoint", "c" }, { "method", "GET" } })));
    // Index 2 is this test's third call. It still succeeds, and X-App-Version is the one name that
    // has gone from the list.
    EXPECT_THAT(wire_headers(f.server.requests().at(2)), ElementsAre("Accept", "X-Correlation-ID", "X-App-Platform"));
}

TEST(NativeApiRequest, sends_the_idempotency_key_and_refuses_one_that_would_break_the_header)
{
    AuthFixture f(commands());
    f.sign_in(signed_in(f.api()));
    ASSERT_TRUE(f.call("native_api_request",
        api_call(
            { { "endpoint", "/horses" }, { "method", "POST" }, { "body", { { "name", "Bo" } } }, { "requiresAuth", true }, { "idempotencyKey", "sq_1-a" } })));
    // The key takes its place between Authorization and Content-Type, which the ordered match
    // below fixes.
    auto sent = f.server.requests().at(0);
    EXPECT_THAT(
        wire_headers(sent), ElementsAre("Accept", "X-Correlation-ID", "X-App-Version", "X-App-Platform", "Authorization", "Idempotency-Key", "Content-Type"));
    EXPECT_EQ(sent.header("Idempotency-Key"), "sq_1-a");

    // A line break in a value would end the header and start another. The version text is dropped
    // in that case, but a bad idempotency key fails the whole call, so the request is not sent
    // without the key the page asked for.
    auto refused = f.call("native_api_request",
        api_call({ { "endpoint", "/horses" }, { "method", "POST" }, { "requiresAuth", true }, { "idempotencyKey", "sq_2\r\nX-Injected: 1" } }));
    EXPECT_EQ(refused.error(), "API request failed: invalid header value for Idempotency-Key");
    // The one request is the accepted call above; the refused one never reached the server.
    EXPECT_EQ(f.server.request_count(), 1u);
}

TEST(NativeApiRequest, maps_the_backend_answer)
{
    struct Case {
        Reply reply;
        Result<Json> expected;
    };
    // A successful answer without content, or with only whitespace, becomes an empty object, and
    // text that is not JSON is wrapped as a message. An error status keeps the raw body in the
    // error text, so an empty 500 ends right after the colon and space.
    const std::vector<Case> cases {
        { Reply { 204, {}, "" }, Json::object() },
        { Reply { 200, {}, "  \n" }, Json::object() },
        { Reply { 200, {}, "OK then" }, Json { { "message", "OK then" } } },
        { Reply { 200, {}, "[1,2]" }, Json::array({ 1, 2 }) },
        { Reply { 401, {}, R"({"message":"expired"})" }, fail(R"(API error 401: {"message":"expired"})") },
        { Reply { 500, {}, "" }, fail("API error 500: ") },
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps the request count at that case's own calls and
        // restores the sign-in.
        AuthFixture f(commands());
        f.sign_in(signed_in(f.api()));
        f.server.set_handler([&](const RecordedRequest&) { return c.reply; });
        auto answer = f.call("native_api_request", api_call({ { "endpoint", "x" }, { "method", "GET" }, { "requiresAuth", true } }));
        EXPECT_EQ(answer, c.expected) << c.reply.status << " " << c.reply.body;
        EXPECT_EQ(f.server.request_count(), 1u);  // no retry, also not after 401
        // A 401 is only reported: the stored record is still there afterwards.
        EXPECT_TRUE(f.stored());
    }
}

TEST(NativeApiRequest, refuses_before_sending_anything)
{
    // Nobody is signed in for the first three calls, so those that must get past the base URL
    // check bring their own URL.
    AuthFixture f(commands());
    const auto call = [&](Json request) { return f.call("native_api_request", api_call(std::move(request))); };

    EXPECT_EQ(call({ { "endpoint", "x" }, { "method", "" }, { "apiBaseUrl", f.api() } }).error(), "Invalid HTTP method: invalid HTTP method");
    EXPECT_EQ(call({ { "endpoint", "x" }, { "method", "GET" }, { "apiBaseUrl", f.api() }, { "requiresAuth", true } }).error(),
        "AUTH_REQUIRED: Authentication required");
    EXPECT_EQ(call({ { "endpoint", "x" }, { "method", "GET" } }).error(), "API base URL is not configured");

    f.sign_in(signed_in(f.api()));
    // There is now a stored base to fall back on, and the blank URL is still refused.
    EXPECT_EQ(call({ { "endpoint", "x" }, { "method", "GET" }, { "apiBaseUrl", "" } }).error(), "API base URL is not configured");
    // The page chooses the base URL; the token goes to our own backend only.
    EXPECT_EQ(call({ { "endpoint", "x" }, { "method", "GET" }, { "apiBaseUrl", "http://127.0.0.1:9/api" }, { "requiresAuth", true } }).error(),
        "Refusing to send credentials to http://127.0.0.1:9: not the configured API origin");
    // Five calls have been refused by now, and the server has seen none of them.
    EXPECT_EQ(f.server.request_count(), 0u);

    // The same foreign origin is accepted when no credentials are asked for, so this call gets as
    // far as connecting. Only the prefix is compared because the rest is the transport's own text.
    EXPECT_THAT(call({ { "endpoint", "x" }, { "method", "GET" }, { "apiBaseUrl", "http://127.0.0.1:9/api" } }).error(), StartsWith("API request failed: "));
}

TEST(NativeApiRequest, argument_errors_name_the_key)
{
    // No sign-in and no base URL are needed here: the argument is decoded before the sign-in state
    // is looked up.
    AuthFixture f(commands());
    EXPECT_EQ(f.call("native_api_request").error(),
        "invalid args `request` for command `native_api_request`: command native_api_request missing required key request");
    EXPECT_EQ(f.call("native_api_request", api_call("GET /x")).error(),
        "invalid args `request` for command `native_api_request`: invalid type: string \"GET /x\", expected struct ApiRequest");
    EXPECT_EQ(f.call("native_api_request", api_call({ { "method", "GET" } })).error(),
        "invalid args `request` for command `native_api_request`: missing field `endpoint`");
    // A field of the wrong type is named inside the message, while the outer text still names the
    // argument and the command.
    EXPECT_EQ(f.call("native_api_request", api_call({ { "endpoint", "x" }, { "method", "GET" }, { "requiresAuth", "yes" } })).error(),
        "invalid args `request` for command `native_api_request`: field `requiresAuth`: invalid type: string \"yes\", expected a boolean");
}
