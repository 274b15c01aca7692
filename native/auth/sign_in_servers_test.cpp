/*
 * Checks the sign-in request handling by calling the serve and parse functions directly with
 * hand-built requests, so no socket or thread is involved. A `Recorder` stands in for the event
 * sink and keeps what was emitted, and the tests compare it together with the reply's status, body
 * and `ends_server`. The Google tests come first, then the Apple ones, then those of the query and
 * name parsing that the Apple server builds on.
 */
#include "auth/sign_in_servers.hpp"

#include <gtest/gtest.h>

#include "auth/sign_in_pages.hpp"
#include "auth/testing/auth_fixture.hpp"

using namespace pelmora;
using namespace pelmora::auth;
using pelmora::auth::testing::make_token;

namespace {

// The refusal tests spell out near misses of this state and of the nonce below, equal but for the
// last character. When either constant changes, those literals must change with it, or they no
// longer test the comparison of the bytes.
constexpr std::string_view kState = "Zt4c0fW2p9dQx1mN8sLr5kV3yB6hJ0aE";
constexpr std::string_view kNonce = "n7Qe2Lx9vR4tY1wK6cP3mZ8bH5dF0gJs";

struct Recorder {
    std::vector<std::pair<std::string, Json>> events;
    // The sink holds a pointer to this recorder, so the recorder must outlive it and must not
    // move. The event name is copied because it arrives as a view.
    EventSink sink()
    {
        return [this](std::string_view event, Json payload) { events.emplace_back(std::string(event), std::move(payload)); };
    }
};

// Leaving out `query` means a target without "?", which the Apple server answers with 404; an
// empty string would get as far as the failure page.
LoopbackRequest request(std::string method, std::string path, std::optional<std::string> query = std::nullopt, std::string body = {})
{
    return LoopbackRequest { std::move(method), std::move(path), std::move(query), std::move(body) };
}

LoopbackRequest callback(const Json& body) { return request("POST", "/callback", std::nullopt, body.dump()); }

std::string percent_encoded(std::string_view text)
{
    std::string out;
    // The bytes are taken as unsigned because `std::isalnum` is undefined for negative values. "É"
    // is the two bytes C3 89 in UTF-8 and becomes `%C3%89`.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out.push_back(static_cast<char>(c));
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

std::string apple_token(std::string_view nonce) { return make_token({ { "sub", "001234.apple" }, { "nonce", nonce }, { "aud", "app.pelmora.signin.dev" } }); }

}  // namespace

TEST(GoogleSignInServer, any_request_but_the_callback_gets_the_loopback_page)
{
    Recorder recorder;
    // "POST /other" and "GET /callback" each meet one half of the callback's condition, which
    // shows that method and path must both match. The request with a code in its query shows that
    // the server itself takes nothing from the redirect.
    for (const auto& r :
        { request("GET", "/favicon.ico"), request("GET", "/", "state=s&code=4%2Fx&scope=openid"), request("POST", "/other"), request("GET", "/callback") }) {
        SCOPED_TRACE(r.method + " " + r.path);
        auto reply = serve_google_sign_in(r, kState, recorder.sink());
        EXPECT_EQ(reply.status, 200u);
        EXPECT_EQ(reply.content_type, "text/html");
        EXPECT_EQ(reply.body, google_sign_in_page());
        EXPECT_FALSE(reply.ends_server);
    }
    // One recorder serves the whole loop, so this single check covers each request above.
    EXPECT_TRUE(recorder.events.empty());
}

// The type is compared as a whole: "codes" starts with "code" but still gives the token event,
// just as a missing type does.
TEST(GoogleSignInServer, a_callback_with_the_attempts_state_emits_by_type_and_ends)
{
    struct Case {
        const char* name;
        Json body;
        // Holds nullopt when no event is expected; the reply is the same 200 that ends the server
        // either way.
        std::optional<std::pair<std::string, Json>> event;
    };
    const std::string state(kState);
    const std::vector<Case> cases {
        { "code", { { "token", "4/0Ab" }, { "type", "code" }, { "state", state } }, std::pair<std::string, Json> { "google-oauth-code", "4/0Ab" } },
        { "identity token", { { "token", "eyJ.a.b" }, { "type", "id_token" }, { "state", state } },
            std::pair<std::string, Json> { "google-oauth-token", "eyJ.a.b" } },
        { "no type", { { "token", "eyJ.a.b" }, { "state", state } }, std::pair<std::string, Json> { "google-oauth-token", "eyJ.a.b" } },
        { "another type", { { "token", "t" }, { "type", "codes" }, { "state", state } }, std::pair<std::string, Json> { "google-oauth-token", "t" } },
        // The attempt's own page found nothing to send: the attempt is over without a result.
        { "no token", { { "type", "code" }, { "state", state } }, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recorder for each case keeps the count of one event from including earlier
        // cases.
        Recorder recorder;
        auto reply = serve_google_sign_in(callback(c.body), kState, recorder.sink());
        EXPECT_EQ(reply.status, 200u);
        EXPECT_TRUE(reply.body.empty());
        EXPECT_TRUE(reply.ends_server);
        if (c.event) {
            ASSERT_EQ(recorder.events.size(), 1u);
            EXPECT_EQ(recorder.events[0], *c.event);
        } else {
            EXPECT_TRUE(recorder.events.empty());
        }
    }
}

// The first state has the right length and differs in its last character, so the byte comparison
// decides; the prefix has 8 characters instead of 32 and fails on length. The remaining bodies
// yield no state text at all.
TEST(GoogleSignInServer, a_callback_without_the_attempts_state_is_refused_and_the_server_serves_on)
{
    const std::vector<std::pair<const char*, std::string>> bodies {
        { "another state", Json { { "token", "4/0Ab" }, { "type", "code" }, { "state", "Zt4c0fW2p9dQx1mN8sLr5kV3yB6hJ0aF" } }.dump() },
        { "a prefix of it", Json { { "token", "4/0Ab" }, { "type", "code" }, { "state", "Zt4c0fW2" } }.dump() },
        { "no state", Json { { "token", "4/0Ab" }, { "type", "code" } }.dump() },
        { "a state that is no text", R"({"token":"4/0Ab","type":"code","state":1})" },
        { "not JSON", R"("token":"4/0Ab","type":"code")" },
        { "no body", "" },
    };
    for (const auto& [name, body] : bodies) {
        SCOPED_TRACE(name);
        Recorder recorder;
        // Built with `request` rather than `callback`, because some of these bodies are not JSON
        // and must arrive exactly as written.
        auto reply = serve_google_sign_in(request("POST", "/callback", std::nullopt, body), kState, recorder.sink());
        EXPECT_EQ(reply.status, 400u);
        EXPECT_FALSE(reply.ends_server);
        EXPECT_TRUE(recorder.events.empty());
    }
}

TEST(AppleSignInServer, only_a_get_of_the_root_with_a_query_is_looked_at)
{
    Recorder recorder;
    // This token would pass the nonce check, so the requests that carry it are refused for their
    // method, their path or the word "favicon" alone. The second request has that word in its
    // query, which is searched too.
    const auto token = apple_token(kNonce);
    for (const auto& r : { request("GET", "/favicon.ico"), request("GET", "/", "id_token=" + token + "&x=favicon"), request("POST", "/", "id_token=" + token),
             request("GET", "/callback", "id_token=" + token), request("GET", "/") }) {
        SCOPED_TRACE(r.method + " " + r.path + "?" + r.query.value_or(""));
        auto reply = serve_apple_sign_in(r, kNonce, recorder.sink());
        EXPECT_EQ(reply.status, 404u);
        EXPECT_TRUE(reply.content_type.empty());
        EXPECT_TRUE(reply.body.empty());
        EXPECT_FALSE(reply.ends_server);
    }
    EXPECT_TRUE(recorder.events.empty());
}

TEST(AppleSignInServer, a_redirect_without_an_identity_token_fails_and_the_next_one_succeeds)
{
    Recorder recorder;
    auto without = serve_apple_sign_in(request("GET", "/", "code=c.0.abc&state=port%3A4000"), kNonce, recorder.sink());
    EXPECT_EQ(without.status, 200u);
    EXPECT_EQ(without.body, apple_failure_page());
    EXPECT_FALSE(without.ends_server);
    EXPECT_TRUE(recorder.events.empty());

    const auto token = apple_token(kNonce);
    // Encoding keeps the quotes and braces of the JSON out of the raw query and would protect an
    // "&" inside a value.
    const auto user = percent_encoded(R"({"name":{"firstName":"Émile","lastName":"Brandt"},"email":"e@pelmora.test"})");
    auto with = serve_apple_sign_in(request("GET", "/", "id_token=" + token + "&user=" + user), kNonce, recorder.sink());
    EXPECT_EQ(with.status, 200u);
    EXPECT_EQ(with.content_type, "text/html");
    EXPECT_EQ(with.body, apple_success_page());
    EXPECT_TRUE(with.ends_server);
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].first, "apple-oauth-token");
    // Comparing the dumped text shows that "É" survives decoding unchanged and that the email is
    // not passed on.
    EXPECT_EQ(
        recorder.events[0].second.dump(), Json::parse(R"({"id_token":")" + token + R"(","user":{"name":{"firstName":"Émile","lastName":"Brandt"}}})").dump());
}

TEST(AppleSignInServer, an_identity_token_of_another_attempt_is_refused)
{
    Recorder recorder;
    // In turn: a nonce that differs in its last character, a token without a nonce, text that is
    // no token, and an empty value. The empty one still counts as a token that was sent, hence 400
    // here and not the 200 of a redirect without one.
    for (const auto& token :
        { apple_token("n7Qe2Lx9vR4tY1wK6cP3mZ8bH5dF0gJt"), make_token({ { "sub", "001234.apple" } }), std::string("not-a-token"), std::string() }) {
        SCOPED_TRACE(token);
        auto reply = serve_apple_sign_in(request("GET", "/", "id_token=" + token), kNonce, recorder.sink());
        EXPECT_EQ(reply.status, 400u);
        EXPECT_EQ(reply.body, apple_failure_page());
        EXPECT_FALSE(reply.ends_server);
    }
    EXPECT_TRUE(recorder.events.empty());
}

TEST(AppleRedirect, values_are_percent_decoded_as_the_backend_sends_them)
{
    struct Case {
        const char* query;
        // An empty string means that the name was there with an empty or unreadable value, nullopt
        // that it never appeared with "=".
        std::optional<std::string> id_token;
        std::optional<std::string> user;
    };
    // Incomplete or invalid escapes stay as they are, so "50%" is kept. Only the first "=" splits
    // a piece, which gives "a=b", and the names themselves are matched undecoded and by case.
    const std::vector<Case> cases {
        { "id_token=a%2Bb+c", "a+b+c", std::nullopt },
        { "id_token=%7a%7A", "zz", std::nullopt },
        { "id_token=50%&user=%zz%4", "50%", "%zz%4" },
        { "id_token=first&id_token=last&user=u1&user=u2", "last", "u2" },
        { "id_token=", "", std::nullopt },
        { "id_token&user=x", std::nullopt, "x" },
        { "id%5Ftoken=x&ID_TOKEN=y", std::nullopt, std::nullopt },
        { "id_token=a=b&&user=%C3%A9", "a=b", "é" },
        // A value whose bytes are not UTF-8 arrives empty.
        { "id_token=%FF%FE&user=%C3", "", "" },
        { "", std::nullopt, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        auto redirect = parse_apple_redirect(c.query);
        EXPECT_EQ(redirect.id_token, c.id_token);
        EXPECT_EQ(redirect.user, c.user);
    }
}

TEST(AppleRedirect, names_come_from_the_user_value)
{
    struct Case {
        const char* name;
        std::optional<std::string> user;
        Json first;
        Json last;
    };
    // The unquoted `name` makes one value fail to parse and so reaches the text search: "Ada" has
    // a closing quote and is found, "Love" has none and gives null.
    const std::vector<Case> cases {
        { "both", R"({"name":{"firstName":"Ada","lastName":"Lovelace"},"email":"a@b.test"})", "Ada", "Lovelace" },
        { "no last name", R"({"name":{"firstName":"Ada"}})", "Ada", nullptr },
        { "escaped characters", R"({"name":{"firstName":"Ana \"Nena\"","lastName":"O\u2019Neil"}})", "Ana \"Nena\"", "O\u2019Neil" },
        { "no name", R"({"email":"a@b.test"})", nullptr, nullptr },
        { "names that are no text", R"({"name":{"firstName":1,"lastName":null}})", nullptr, nullptr },
        { "not JSON: found by text search", R"(name:{"firstName":"Ada","lastName":"Love)", "Ada", nullptr },
        { "missing", std::nullopt, nullptr, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(apple_user_names(c.user), (Json { { "firstName", c.first }, { "lastName", c.last } }));
    }
}
