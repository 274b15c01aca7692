/*
 * Runs the sign-in servers on real loopback ports and speaks raw HTTP to them, so Host, Origin,
 * length and timing can be set to values a normal client would not send. Most tests start a server
 * through `SignInServers`, send requests and then compare the status with the events that reached
 * the sink. The last two go through the commands and an `AuthFixture` instead, reading events from
 * its application. A refused request must leave no event, and where the server should live on, a
 * later valid request or connection shows it.
 */
#include "auth/loopback_server.hpp"

#include <condition_variable>
#include <thread>

#include <gtest/gtest.h>

#include "auth/commands.hpp"
#include "auth/sign_in_commands.hpp"
#include "auth/sign_in_pages.hpp"
#include "auth/sign_in_servers.hpp"
#include "auth/testing/auth_fixture.hpp"
#include "auth/testing/raw_http.hpp"

using namespace pelmora;
using namespace pelmora::auth;
using namespace pelmora::auth::testing;
using namespace std::chrono_literals;

namespace {

constexpr const char* kState = "q3Vh8LmZ0cXw5Rt2Ny7Bk4Pd9Fs6Ga1E";

// Collects what the servers emit. The sink holds a plain pointer to this object and may be called
// from a server's thread, so tests declare `Events` before `SignInServers`: locals are destroyed
// in reverse order, and the servers are gone before the list is.
class Events {
public:
    EventSink sink()
    {
        return [this](std::string_view event, Json payload) {
            std::lock_guard lock(m_mutex);
            m_events.emplace_back(std::string(event), std::move(payload));
            m_changed.notify_all();
        };
    }
    std::vector<std::pair<std::string, Json>> all()
    {
        std::lock_guard lock(m_mutex);
        // Returns a copy made under the lock, so a comparison can't race with a sink that is still
        // adding.
        return m_events;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<std::string, Json>> m_events;
};

std::string host(std::uint16_t port) { return fmt::format("Host: 127.0.0.1:{}", port); }

// Builds the POST that the sign-in page's script would send. A given `head` replaces the default
// Host line rather than adding to it, so a caller that passes an Origin has to pass its Host as
// well.
std::string google_callback(std::uint16_t port, std::string_view state, std::vector<std::string> head = {})
{
    if (head.empty())
        head = { host(port) };
    head.push_back("Content-Type: application/json");
    return http_request("POST", "/callback", head, Json { { "token", "4/0AbCd" }, { "type", "code" }, { "state", state } }.dump());
}

// Polls until `done` holds or a few seconds have passed.
template <class Predicate> bool eventually(Predicate done)
{
    // At most 500 waits of 10 ms, about 5 seconds plus the time spent in `done`. The predicate is
    // asked once more after the loop, even after a success, so it must be repeatable.
    for (int i = 0; i < 500 && !done(); ++i)
        std::this_thread::sleep_for(10ms);
    return done();
}

}  // namespace

TEST(LoopbackSignIn, the_google_redirect_gets_the_page_and_the_pages_callback_ends_the_attempt)
{
    Events events;
    SignInServers servers;
    auto port = servers.start_google(kState, events.sink());
    ASSERT_TRUE(port) << port.error();

    // The redirect carries the code percent-encoded in its query, yet it only fetches the page.
    // The event list checked further down has a single entry, which shows that this request
    // emitted nothing.
    auto page = round_trip(
        *port, http_request("GET", fmt::format("/?state={}&code=4%2F0AbCd&scope=email+openid", kState), { fmt::format("Host: localhost:{}", *port) }));
    EXPECT_EQ(page.status, 200);
    EXPECT_NE(page.head.find("Content-Type: text/html"), std::string::npos) << page.head;
    EXPECT_EQ(page.body, google_sign_in_page());

    // Host and Origin both name localhost, as they do when the page that was just served calls
    // back to its own server.
    auto answer
        = round_trip(*port, google_callback(*port, kState, { fmt::format("Host: localhost:{}", *port), fmt::format("Origin: http://localhost:{}", *port) }));
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.body.empty());
    // No other site's script may read the answer.
    EXPECT_FALSE(answer.has_header("Access-Control-Allow-Origin")) << answer.head;
    EXPECT_EQ(events.all(), (std::vector<std::pair<std::string, Json>> { { "google-oauth-code", "4/0AbCd" } }));
    // The listener is closed once the answer is out.
    EXPECT_TRUE(eventually([&] { return !accepts_connections(*port); }));
}

TEST(LoopbackSignIn, requests_from_elsewhere_are_refused_and_the_server_serves_on)
{
    Events events;
    SignInServers servers;
    auto port = *servers.start_google(kState, events.sink());
    struct Case {
        const char* name;
        std::string request;
        int status;
    };
    // The first three vary the Host, the next three the Origin. The state case passes both checks
    // and differs from the real state in its last character alone, so its 400 comes from comparing
    // the state. `port + 1` is computed as an int, so even port 65535 gives a number that differs
    // from the real one.
    const std::vector<Case> cases {
        { "a name that resolves here", google_callback(port, kState, { fmt::format("Host: attacker.test:{}", port) }), 421 },
        { "another port", google_callback(port, kState, { fmt::format("Host: 127.0.0.1:{}", port + 1) }), 421 },
        { "no port", google_callback(port, kState, { "Host: 127.0.0.1" }), 421 },
        { "a page of another site", google_callback(port, kState, { host(port), "Origin: https://attacker.test" }), 403 },
        { "another loopback origin", google_callback(port, kState, { host(port), fmt::format("Origin: http://127.0.0.1:{}", port + 1) }), 403 },
        { "an opaque origin", google_callback(port, kState, { host(port), "Origin: null" }), 403 },
        { "another attempt's state", google_callback(port, "q3Vh8LmZ0cXw5Rt2Ny7Bk4Pd9Fs6Ga1F"), 400 },
        { "the page from another site", http_request("GET", "/?code=x&state=y", { host(port), "Origin: https://attacker.test" }), 403 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(round_trip(port, c.request).status, c.status);
    }
    EXPECT_TRUE(events.all().empty());

    // The attempt is still open after the refusals, and neither the header's name nor the host's
    // name depends on upper or lower case.
    auto answer = round_trip(port, google_callback(port, kState, { fmt::format("HOST: LOCALHOST:{}", port) }));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(events.all().size(), 1u);
}

TEST(LoopbackSignIn, bodies_beyond_the_cap_or_without_a_length_are_refused_unread)
{
    Events events;
    LoopbackLimits limits;
    limits.body_cap = 1024;
    SignInServers servers(limits);
    auto port = *servers.start_google(kState, events.sink());

    // Token, type and state are all valid, so the size is the one reason left to refuse: the
    // padding alone is 2000 bytes against a cap of 1024.
    auto padded = Json { { "token", "4/0AbCd" }, { "type", "code" }, { "state", kState }, { "pad", std::string(2000, 'x') } }.dump();
    EXPECT_EQ(round_trip(port, http_request("POST", "/callback", { host(port) }, padded)).status, 413);
    // The length is refused before any body byte arrives.
    RawConnection announced(port);
    announced.send(fmt::format("POST /callback HTTP/1.1\r\n{}\r\nContent-Length: 100000000\r\n\r\n", host(port)));
    // Nothing follows the announced 100,000,000 bytes, so a server that waited for the body would
    // not answer 413. A read that runs out of time becomes an empty text, which fails the
    // comparison as well.
    EXPECT_EQ(parse_response(announced.read_until_closed().value_or("")).status, 413);

    // The body is 5 bytes, far below the cap; it is refused because chunked encoding states no
    // length in advance.
    auto chunked = fmt::format("POST /callback HTTP/1.1\r\n{}\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", host(port));
    EXPECT_EQ(round_trip(port, chunked).status, 411);
    // Headers are capped by the HTTP library itself.
    auto long_head = round_trip(port, http_request("GET", "/", { host(port), "X-Pad: " + std::string(200 * 1024, 'x') }));
    // The library chooses the status for an oversized head, so the test asks no more than that the
    // page is not served.
    EXPECT_NE(long_head.status, 200);
    EXPECT_TRUE(events.all().empty());

    EXPECT_EQ(round_trip(port, google_callback(port, kState)).status, 200);
    EXPECT_EQ(events.all().size(), 1u);
}

TEST(LoopbackSignIn, a_stalled_connection_is_closed_in_time_and_holds_no_one_up)
{
    Events events;
    LoopbackLimits limits;
    limits.connection_time = 300ms;
    SignInServers servers(limits);
    auto port = *servers.start_google(kState, events.sink());

    RawConnection stalled(port);
    // Announces 500 body bytes and sends 9, which leaves the server waiting in the middle of a
    // body. The connection opened next sends nothing at all, so the wait for a head is covered
    // too.
    stalled.send(fmt::format("POST /callback HTTP/1.1\r\n{}\r\nContent-Length: 500\r\n\r\n{{\"token\":", host(port)));
    RawConnection silent(port);

    // Others are served meanwhile.
    EXPECT_EQ(round_trip(port, http_request("GET", "/", { host(port) })).status, 200);

    auto started = std::chrono::steady_clock::now();
    auto stalled_end = stalled.read_until_closed(5s);
    auto silent_end = silent.read_until_closed(5s);
    ASSERT_TRUE(stalled_end.has_value());
    ASSERT_TRUE(silent_end.has_value());
    EXPECT_TRUE(silent_end->empty());
    // The bound is ten times the 300 ms limit, to allow for a slow machine, but stays under the 5
    // seconds that each read would wait. The silent connection is closed without any answer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_TRUE(events.all().empty());
    EXPECT_TRUE(accepts_connections(port));
}

TEST(LoopbackSignIn, a_server_whose_browser_never_comes_back_ends_after_its_lifetime)
{
    Events events;
    LoopbackLimits limits;
    limits.lifetime = 300ms;
    SignInServers servers(limits);
    auto port = *servers.start_apple("nonce-1", events.sink());
    // Connecting does not count as the browser coming back: the attempt still ends when its 300 ms
    // are over.
    EXPECT_TRUE(accepts_connections(port));
    EXPECT_TRUE(eventually([&] { return !accepts_connections(port); }));
    EXPECT_TRUE(events.all().empty());
}

TEST(LoopbackSignIn, a_new_start_closes_the_previous_server_of_its_provider_only)
{
    Events events;
    SignInServers servers;
    auto first = *servers.start_google("state-one", events.sink());
    auto apple = *servers.start_apple("nonce-1", events.sink());
    // Replaces the first Google server while the Apple one is running; the checks below expect the
    // Apple port to stay open.
    auto second = *servers.start_google("state-two", events.sink());

    // The first attempt's callback finds no server of its own (the system may even have handed
    // its port to the new one).
    EXPECT_NE(round_trip(first, google_callback(first, "state-one")).status, 200);
    EXPECT_TRUE(accepts_connections(apple));
    // The new attempt's state is the only one accepted.
    EXPECT_EQ(round_trip(second, google_callback(second, "state-one")).status, 400);
    EXPECT_EQ(round_trip(second, google_callback(second, "state-two")).status, 200);
    EXPECT_EQ(events.all().size(), 1u);
}

TEST(LoopbackSignIn, an_apple_redirect_reaches_the_page_through_the_command)
{
    AuthFixture f(commands());
    auto started = f.call("start_apple_oauth_server", { { "nonce", "n-42" } });
    ASSERT_TRUE(started) << started.error();
    ASSERT_TRUE(started->is_number_unsigned());
    auto port = started->get<std::uint16_t>();

    auto token = make_token({ { "sub", "001.apple" }, { "nonce", "n-42" } });
    // The `user` part decodes to {"name":{"firstName":"Ada"}}. It has no last name, which the
    // event below reports as null.
    auto query = "id_token=" + token + "&user=%7B%22name%22%3A%7B%22firstName%22%3A%22Ada%22%7D%7D";
    // Browsers ask for an icon on their own. That request must neither emit an event nor use up
    // the attempt, or the redirect after it would find no server.
    auto favicon = round_trip(port, http_request("GET", "/favicon.ico", { host(port) }));
    EXPECT_EQ(favicon.status, 404);
    EXPECT_EQ(favicon.body, "");
    // Unlike Google's redirect, this GET brings the result itself, so the server emits the event
    // and ends without a later callback.
    auto page = round_trip(port, http_request("GET", "/?" + query, { host(port) }));
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.body, apple_success_page());
    auto events = f.app->events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "apple-oauth-token");
    EXPECT_EQ(events[0].second, (Json { { "id_token", token }, { "user", { { "name", { { "firstName", "Ada" }, { "lastName", nullptr } } } } } }));
    EXPECT_TRUE(eventually([&] { return !accepts_connections(port); }));
}

TEST(LoopbackSignIn, the_start_commands_need_the_attempts_secret)
{
    AuthFixture f(commands());
    struct Case {
        const char* command;
        Json args;
        std::string error;
    };
    // Covers two stages: a missing or wrongly typed argument fails in decoding and names the
    // command, while an empty string decodes well and is refused afterwards with its own message.
    // The Google and Apple commands follow the same pattern.
    const std::vector<Case> cases {
        { "start_google_oauth_server", Json::object(),
            "invalid args `state` for command `start_google_oauth_server`: command start_google_oauth_server missing required key state" },
        { "start_google_oauth_server", { { "state", "" } }, std::string(kEmptyState) },
        { "start_apple_oauth_server", { { "nonce", 5 } },
            "invalid args `nonce` for command `start_apple_oauth_server`: invalid type: integer `5`, expected a string" },
        { "start_apple_oauth_server", { { "nonce", "" } }, std::string(kEmptyNonce) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command + c.args.dump());
        auto answer = f.call(c.command, c.args);
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.error(), c.error);
    }
}
