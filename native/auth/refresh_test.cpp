/*
 * Drives token refresh end to end: most tests sign a record in, script the replies of the
 * fixture's loopback server, and then issue the command or coroutine under test. They check the
 * answer, the record in memory, the requests the server counted and the waits the fixture's clock
 * recorded. The TokenRefresh tests cover single exchanges, and the RefreshTask tests cover the
 * background task, whose progress they follow through the clock. Expiries are set relative to
 * kFakeNow, so the expected waits can be worked out to the millisecond.
 */
#include "auth/refresh.hpp"

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "auth/commands.hpp"
#include "auth/testing/auth_fixture.hpp"
#include "auth/token_commands.hpp"
#include "core/build_profile.hpp"

using namespace pelmora;
using namespace pelmora::auth;
using namespace pelmora::auth::testing;
using http::loopback::RecordedRequest;
using http::loopback::Reply;
using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

namespace {

// In milliseconds, the unit of a record's expiry and of the waits the clock records.
constexpr std::int64_t kHour = 3'600'000;

// The exp claim counts whole seconds, so the division drops the rest: 60'001 ms and 60'000 ms both
// become 60. Use expiries on a full second where the claim has to give back the same value.
std::string token_for(const std::string& user, std::int64_t expires_ms) { return make_token({ { "sub", user }, { "exp", expires_ms / 1000 } }); }

// The record keeps the exact millisecond expiry beside the token's rounded claim, which the tests
// at the one-minute boundary depend on. Its last field, the API base URL, stays empty, so a
// refresh of this record needs the URL from the call.
AuthTokenData record_for(const std::string& user, std::int64_t expires_ms, std::string refresh = "r-1")
{
    return AuthTokenData { token_for(user, expires_ms), std::move(refresh), expires_ms, user, "rider@example.test", std::nullopt };
}

// The body holds the two tokens and nothing else. The new expiry can therefore come only from the
// token's exp claim, and the email address only from the record that was there before.
Reply pair_reply(const std::string& token, const std::string& refresh)
{
    return Reply { 200, { { "Content-Type", "application/json" } }, Json { { "token", token }, { "refreshToken", refresh } }.dump() };
}

// Answers the given replies in turn, repeating the last one.
std::function<Reply(const RecordedRequest&)> in_turn(std::vector<Reply> replies)
{
    // std::function may copy the handler, so the counter sits behind a shared pointer and all
    // copies advance the same one. With two replies, successive requests get index 0, 1, 1 and so
    // on. The list must not be empty, since there would be no last reply to repeat.
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    return [replies, next](const RecordedRequest&) { return replies[std::min(next->fetch_add(1), replies.size() - 1)]; };
}

// The commands expect their arguments nested under "request", so the URL goes one level down.
Json refresh_args(const std::string& base) { return Json { { "request", { { "apiBaseUrl", base } } } }; }

// A listener on 127.0.0.1 that accepts nothing and whose queue (one connection) is already full,
// so that the system leaves a further connection attempt unanswered.
struct FullListener {
    // Both sockets are opened by these initializers before the constructor body runs. A failed one
    // is -1, which makes bind or connect fail there and ends in the exception.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int queued = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};

    // The port stays 0, so the system picks a free one. The chain then has a fixed order:
    // getsockname must write the chosen port into the address before connect uses it, and that
    // connect is what takes the only place in the queue. The first failing step skips the others
    // and throws.
    FullListener()
    {
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 0) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0
            || ::connect(queued, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot fill a loopback listener");
    }
    ~FullListener()
    {
        ::close(queued);
        ::close(fd);
    }
    // The port is held in network byte order and has to be converted before it is printed.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)); }
};

}  // namespace

// refresh_auth_token exchanges the token whatever time is left, unlike get_auth_token, which first
// looks at the expiry.
TEST(TokenRefresh, exchanges_the_refresh_token_and_keeps_the_account_fields)
{
    AuthFixture f(commands());
    const auto stored = record_for("u1", kFakeNow + 3 * kHour);  // hours left: refreshed all the same
    f.sign_in(stored);
    const std::int64_t new_expiry = kFakeNow + 2 * kHour;
    const auto new_token = token_for("u1", new_expiry);
    f.server.set_handler([&](const RecordedRequest&) { return pair_reply(new_token, "r-2"); });

    auto answer = f.call("refresh_auth_token", refresh_args(f.api()));

    // Each field shows where it comes from: both tokens from the reply, the expiry from the new
    // token's claim, the email address from the old record, and the base URL from the call, as the
    // old record had none.
    const AuthTokenData expected { new_token, "r-2", new_expiry, "u1", "rider@example.test", f.api() };
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(*answer, record_json(expected));
    EXPECT_EQ(f.stored(), expected);
    // The new pair has to reach the credential store as well as memory, or the next start of the
    // application would read the retired refresh token.
    EXPECT_EQ(f.store->data, write_auth_token_json(expected).value());

    ASSERT_EQ(f.server.request_count(), 1u);
    auto sent = f.server.requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/api/refresh-token");
    // ElementsAre also fixes the order and the number of the headers, so adding a header to the
    // request means changing this line.
    EXPECT_THAT(wire_headers(sent), ElementsAre("X-Correlation-ID", "X-App-Version", "X-App-Platform", "Content-Type"));
    EXPECT_THAT(sent.header("X-Correlation-ID").value(), MatchesRegex("native-1800000000000-[0-9]+"));
    EXPECT_EQ(sent.header("X-App-Version"), "1.4.2");
    EXPECT_EQ(sent.header("X-App-Platform"), "macos");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    EXPECT_EQ(sent.body, R"({"refreshToken":"r-1"})");
}

// Three outcomes are told apart. A 503 or a dropped connection is tried up to three times, with
// waits of 1000 and 2000 ms between. A 400 or 401 signs the user out after one request. A 200 with
// an unusable body fails at once but leaves the old record in place.
TEST(TokenRefresh, answers_of_the_backend_decide_retries_and_sign_out)
{
    const auto good = pair_reply(token_for("u1", kFakeNow + kHour), "r-2");
    const Reply busy { 503, {}, "busy" };
    const Reply drop { .action = Reply::Action::Drop };
    struct Case {
        const char* name;
        // A single entry is enough for a repeated failure, because in_turn keeps giving the last
        // reply: the one 503 of the first case answers all three attempts.
        std::vector<Reply> replies;
        std::string failure;  // empty: success; ending in "*": a prefix
        std::size_t requests;
        std::vector<std::int64_t> waits;
        bool signed_out;
    };
    const std::vector<Case> cases {
        { "503 three times", { busy }, "AUTH_TRANSIENT: Token refresh failed with status 503: busy", 3, { 1000, 2000 }, false },
        { "401", { Reply { 401, {}, R"({"error":"revoked"})" } }, "AUTH_SESSION_EXPIRED: Session expired. Please log in again.", 1, {}, true },
        { "400", { Reply { 400, {}, "" } }, "AUTH_SESSION_EXPIRED: Session expired. Please log in again.", 1, {}, true },
        { "503 then success", { busy, good }, "", 2, { 1000 }, false },
        { "no response", { drop }, "AUTH_TRANSIENT: Token refresh request failed: *", 3, { 1000, 2000 }, false },
        { "html", { Reply { 200, {}, "<html>oops</html>" } }, "AUTH_TRANSIENT: Failed to parse token refresh response: *", 1, {}, false },
        { "numeric token", { Reply { 200, {}, R"({"token":5,"refreshToken":"r-2"})" } }, "AUTH_TRANSIENT: Refresh response did not include an access token", 1,
            {}, false },
        { "no refresh token", { Reply { 200, {}, R"({"token":"t"})" } }, "AUTH_TRANSIENT: Refresh response did not include a refresh token", 1, {}, false },
        { "header in the token", { Reply { 200, {}, R"({"token":"t\r\nX-Injected: yes","refreshToken":"r-2"})" } },
            "AUTH_TRANSIENT: Refresh response held a token with characters a bearer token cannot hold", 1, {}, false },
        { "next line in the token", { Reply { 200, {}, R"({"token":"t\u0085x","refreshToken":"r-2"})" } },
            "AUTH_TRANSIENT: Refresh response held a token with characters a bearer token cannot hold", 1, {}, false },
        { "space in the refresh token", { Reply { 200, {}, R"({"token":"t","refreshToken":"r 2"})" } },
            "AUTH_TRANSIENT: Refresh response held a token with characters a bearer token cannot hold", 1, {}, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AuthFixture f(commands());
        // 30 seconds left is inside the one-minute margin, so get_auth_token must refresh in every
        // case.
        const auto before = record_for("u1", kFakeNow + 30'000);
        f.sign_in(before);
        f.server.set_handler(in_turn(c.replies));

        auto answer = f.call("get_auth_token", refresh_args(f.api()));

        if (c.failure.empty()) {
            ASSERT_TRUE(answer) << answer.error();
            EXPECT_EQ(answer->at("refreshToken"), "r-2");
        } else if (c.failure.ends_with('*')) {
            // Only the start is compared, since the rest of these messages is the wording of the
            // HTTP or JSON library.
            ASSERT_FALSE(answer);
            EXPECT_THAT(answer.error(), StartsWith(c.failure.substr(0, c.failure.size() - 1)));
        } else {
            ASSERT_FALSE(answer);
            EXPECT_EQ(answer.error(), c.failure);
        }
        EXPECT_EQ(f.server.request_count(), c.requests);
        // The clock records the waits between attempts, so the list proves both their length and
        // their number: three requests have two waits.
        EXPECT_EQ(f.clock->sleeps(), c.waits);
        if (c.signed_out) {
            // Signing out must clear memory and the credential store together. A record left in
            // the store would come back when it is next read.
            EXPECT_EQ(f.stored(), std::nullopt);
            EXPECT_EQ(f.store->data, std::nullopt);
        } else if (!c.failure.empty()) {
            // After a transient failure the old refresh token must still be there for a later
            // attempt. The successful case is left out, as its record has changed.
            EXPECT_EQ(f.stored(), before);
        }
    }
}

// The boundary is exact: with 60'001 ms left the stored token is answered, and with 60'000 ms left
// it is refreshed.
TEST(TokenRefresh, a_token_is_refreshed_only_within_a_minute_of_expiry)
{
    AuthFixture f(commands());
    f.server.set_handler([](const RecordedRequest&) { return pair_reply(token_for("u1", kFakeNow + kHour), "r-2"); });

    f.sign_in(record_for("u1", kFakeNow + 60'001));
    auto kept = f.call("get_auth_token", refresh_args(f.api()));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->at("refreshToken"), "r-1");
    EXPECT_EQ(f.server.request_count(), 0u);

    f.sign_in(record_for("u1", kFakeNow + 60'000));
    // A refresh needs a base URL: none given and none stored.
    auto renewed = f.call("get_auth_token", Json { { "request", Json::object() } });
    // The missing URL is reported before anything is sent. The request count of 1 at the end
    // confirms this, as it belongs to the next call alone.
    EXPECT_EQ(renewed.error(), "API base URL is not configured");
    renewed = f.call("get_auth_token", refresh_args(f.api()));
    ASSERT_TRUE(renewed) << renewed.error();
    EXPECT_EQ(renewed->at("refreshToken"), "r-2");
    EXPECT_EQ(f.server.request_count(), 1u);
}

// Both coroutines are given the same record. Whichever gets the gate first exchanges "r-1"; the
// other then finds a newer record of the same user in the state and answers it. A second exchange
// would present a refresh token that has already been used.
TEST(TokenRefresh, concurrent_refreshes_of_one_record_make_one_exchange)
{
    AuthFixture f(commands());
    const auto current = record_for("u1", kFakeNow + 1000);
    f.sign_in(current);
    f.server.set_handler([](const RecordedRequest&) { return pair_reply(token_for("u1", kFakeNow + kHour), "r-2"); });

    auto spawn = [&] {
        // The promise is shared with the completion handler, because this lambda returns while the
        // coroutine is still running.
        auto done = std::make_shared<std::promise<Result<AuthTokenData>>>();
        asio::co_spawn(f.app->runtime().io(), refresh_tokens(*f.state, *f.app, f.api(), current),
            [done](std::exception_ptr, Result<AuthTokenData> r) { done->set_value(std::move(r)); });
        return done->get_future();
    };
    // Start both before waiting for either, or the second would begin only after the first had
    // finished and nothing would overlap.
    auto first = spawn();
    auto second = spawn();
    auto a = first.get();
    auto b = second.get();

    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(a->refresh_token, "r-2");
    EXPECT_EQ(f.server.request_count(), 1u);
}

// The caller's record differs from the stored one from the start, which is the state a caller
// finds after waiting at the gate while a sign-in or another refresh went through.
TEST(TokenRefresh, a_record_replaced_during_the_wait_is_answered_or_refused_by_account)
{
    struct Case {
        const char* name;
        AuthTokenData stored;
        AuthTokenData caller;
        bool same_user;
    };
    const std::vector<Case> cases {
        { "another user signed in", record_for("u2", kFakeNow + kHour, "r-9"), record_for("u1", kFakeNow), false },
        { "same user by claims", record_for("u1", kFakeNow + kHour, "r-2"), record_for("u1", kFakeNow), true },
        // Opaque tokens carry no user id: the recorded user ids decide.
        { "opaque, same recorded user", { "opaque-2", "r-2", kFakeNow + kHour, "u1", {}, {} }, { "opaque-1", "r-1", kFakeNow, "u1", {}, {} }, true },
        { "opaque, other recorded user", { "opaque-2", "r-2", kFakeNow + kHour, "u2", {}, {} }, { "opaque-1", "r-1", kFakeNow, "u1", {}, {} }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AuthFixture f(commands());
        f.sign_in(c.stored);
        // The coroutine is called directly so that the test can choose the outdated record it is
        // given.
        auto answer = f.run(refresh_tokens(*f.state, *f.app, f.api(), c.caller));
        if (c.same_user) {
            ASSERT_TRUE(answer);
            EXPECT_EQ(*answer, c.stored);
        } else {
            // Answering the stored record here would hand one user's token to a caller that acts
            // for another.
            EXPECT_EQ(answer.error(), "AUTH_REQUIRED: Account changed during refresh");
        }
        EXPECT_EQ(f.server.request_count(), 0u);
    }
}

// The exchange succeeds and only the write fails, so the caller sees an error although the session
// has moved on to the new pair.
TEST(TokenRefresh, a_new_pair_that_cannot_be_stored_is_kept_in_memory)
{
    AuthFixture f(commands());
    f.sign_in(record_for("u1", kFakeNow + 1000));
    f.server.set_handler([](const RecordedRequest&) { return pair_reply(token_for("u1", kFakeNow + kHour), "r-2"); });
    f.store->write_error = "keyring locked";

    auto answer = f.call("get_auth_token", refresh_args(f.api()));

    EXPECT_EQ(answer.error(), "Failed to persist auth tokens: keyring locked");
    // The backend has retired "r-1"; losing "r-2" would sign the user out at the next refresh.
    ASSERT_TRUE(f.stored());
    EXPECT_EQ(f.stored()->refresh_token, "r-2");
    // The write error is still set, but the record in memory now has an hour left, so this call
    // answers it without another exchange.
    auto again = f.call("get_auth_token", refresh_args(f.api()));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->at("refreshToken"), "r-2");
    EXPECT_EQ(f.server.request_count(), 1u);
}

// The origin is checked before a connection is made. The message names scheme, host and port
// without the "/api" path, because the path plays no part in the comparison.
TEST(TokenRefresh, the_refresh_token_goes_only_to_the_api_origin)
{
    AuthFixture f(commands());
    f.sign_in(record_for("u1", kFakeNow + 1000));
    auto answer = f.call("refresh_auth_token", refresh_args("http://127.0.0.1:9/api"));
    EXPECT_EQ(answer.error(), "Refusing to send credentials to http://127.0.0.1:9: not the configured API origin");
    EXPECT_EQ(f.server.request_count(), 0u);
    // A refusal is not a sign-out: the record stays usable for a call with the right URL.
    EXPECT_EQ(f.stored()->refresh_token, "r-1");
}

TEST(TokenRefresh, the_build_admits_its_api_origin_and_in_development_the_stand_in)
{
    auto origins = configured_api_origins().origins;
    // The build's own origin is expected at the front of the list, so new entries have to go
    // behind it.
    EXPECT_EQ(origins.front(), http::origin_of(PELMORA_TEST_API_BASE_URL));
    const bool stand_in = std::find(origins.begin(), origins.end(), "http://localhost:7071") != origins.end();
    // Compared for equality, so the test fails both when a release build admits the local origin
    // and when a development build lacks it.
    EXPECT_EQ(stand_in, development_profile());
}

TEST(TokenRefresh, each_request_is_limited_to_8_s_to_connect_and_15_s_in_all)
{
    {
        // No limits are registered in this fixture, so the lookup has to fall back to the defaults
        // of RefreshLimits.
        AuthFixture f(commands());
        const auto limits = refresh_limits_of(*f.app);
        EXPECT_EQ(limits.connect, std::chrono::seconds(8));
        EXPECT_EQ(limits.request, std::chrono::seconds(15));
    }
    // The same limits made short, so that a stalling peer shows which one gave up: curl names the
    // time it waited.
    struct Case {
        const char* name;
        // Each case shortens one limit and leaves the other at its default of 8 or 15 seconds. A
        // wait of 200 or 300 ms can then only come from the limit under test.
        RefreshLimits limits;
        bool accepted;  // the connection is accepted and then left without an answer
        const char* waited;
    };
    using std::chrono::milliseconds;
    for (const auto& c : std::vector<Case> {
             { "a backend that never answers", { .request = milliseconds(200) }, true, "after 2[0-9][0-9] m" },
             { "a connection that is never accepted", { .connect = milliseconds(300) }, false, "after 3[0-9][0-9] m" },
         }) {
        SCOPED_TRACE(c.name);
        AuthFixture f(commands());
        // Must be registered before the command runs, since the refresh looks the limits up in the
        // state registry.
        f.app->state().manage(std::make_shared<RefreshLimits>(c.limits));
        f.sign_in(record_for("u1", kFakeNow + 1000));
        f.server.set_handler([](const RecordedRequest&) { return Reply { .action = Reply::Action::Stall }; });
        // A listener whose queue of one is taken: the next connection attempt is not answered.
        FullListener full;
        // The listener's port is new in each run, so its origin is added to the admitted ones.
        // Without that the call would be refused before it tried to connect, and no timeout would
        // be seen.
        auto origins = f.app->state().try_get<ApiOrigins>();
        origins->origins.push_back(http::origin_of(full.url()));

        // The stalling server accepts the connection and so runs into the request limit, while the
        // full listener never completes the connection and runs into the connect limit.
        auto answer = f.call("refresh_auth_token", refresh_args(c.accepted ? f.api() : full.url() + "/api"));

        ASSERT_FALSE(answer);
        EXPECT_THAT(answer.error(), StartsWith("AUTH_TRANSIENT: Token refresh request failed: "));
        EXPECT_THAT(answer.error(), ContainsRegex(c.waited));
        // A timeout is retried like any other missing response, which gives three requests at the
        // stalling server. In the other case no attempt ever gets to it.
        EXPECT_EQ(f.server.request_count(), c.accepted ? 3u : 0u);
        EXPECT_EQ(f.stored()->refresh_token, "r-1");
    }
}

// The background task.

TEST(RefreshTask, refreshes_two_minutes_before_expiry_then_waits_for_the_new_record)
{
    // The first wait is 600'000 - 120'000 = 480'000 ms. The refresh then happens at kFakeNow +
    // 480'000, and with two hours on the new token the second wait is 7'200'000 - 480'000 -
    // 120'000 = 6'600'000 ms.
    AuthFixture f(commands());
    f.sign_in(record_for("u1", kFakeNow + 600'000));
    const std::int64_t new_expiry = kFakeNow + 2 * kHour;
    f.server.set_handler([&](const RecordedRequest&) { return pair_reply(token_for("u1", new_expiry), "r-2"); });
    // The first sleep returns at once and the next one stays pending, which holds the task still
    // while the test looks at it. Without parking, the loop would run on and add further waits and
    // requests.
    f.clock->park_after(1);

    ASSERT_EQ(f.call("start_auth_refresh_scheduler", refresh_args(f.api())), Json(nullptr));
    ASSERT_TRUE(f.clock->wait_for_sleeps(2));

    EXPECT_EQ(f.server.request_count(), 1u);
    EXPECT_EQ(f.clock->sleeps(), (std::vector<std::int64_t> { 480'000, new_expiry - (kFakeNow + 480'000) - 120'000 }));
    EXPECT_EQ(f.call("stop_auth_refresh_scheduler"), Json(nullptr));
    // The parked wait has to end by cancellation, which shows that stopping reaches a task in the
    // middle of its sleep.
    EXPECT_TRUE(f.clock->wait_for_cancelled(1));
}

// With no record the task pauses for 60'000 ms and looks again, without any request. With a record
// that expired 5 seconds ago it refreshes before its first wait, which is then 3'600'000 - 120'000
// = 3'480'000 ms.
TEST(RefreshTask, looks_for_a_record_every_minute_and_refreshes_an_expired_one_at_once)
{
    {
        AuthFixture f(commands());
        f.clock->park_after(2);
        ASSERT_TRUE(f.call("start_auth_refresh_scheduler", refresh_args(f.api())));
        ASSERT_TRUE(f.clock->wait_for_sleeps(3));
        EXPECT_EQ(f.clock->sleeps(), (std::vector<std::int64_t> { 60'000, 60'000, 60'000 }));
        EXPECT_EQ(f.server.request_count(), 0u);
    }
    {
        AuthFixture f(commands());
        f.sign_in(record_for("u1", kFakeNow - 5000));
        f.server.set_handler([](const RecordedRequest&) { return pair_reply(token_for("u1", kFakeNow + kHour), "r-2"); });
        f.clock->park_after(0);
        ASSERT_TRUE(f.call("start_auth_refresh_scheduler", refresh_args(f.api())));
        ASSERT_TRUE(f.clock->wait_for_sleeps(1));
        EXPECT_EQ(f.server.request_count(), 1u);
        EXPECT_EQ(f.clock->sleeps(), (std::vector<std::int64_t> { kHour - 120'000 }));
    }
}

// After each wait the task has to read the record again instead of refreshing the one it started
// with. The replacement has an hour from kFakeNow and 480'000 ms have passed, so the second wait
// is 3'600'000 - 480'000 - 120'000 = 3'000'000 ms.
TEST(RefreshTask, a_newer_record_stored_during_the_wait_is_waited_for_instead)
{
    AuthFixture f(commands());
    f.sign_in(record_for("u1", kFakeNow + 600'000));
    // Runs as part of the task's first sleep, so the new record is in place before the task wakes.
    f.clock->on_sleep([&](std::size_t index) {
        if (index == 0)
            f.sign_in(record_for("u1", kFakeNow + kHour, "r-new"));
    });
    f.clock->park_after(1);

    ASSERT_TRUE(f.call("start_auth_refresh_scheduler", refresh_args(f.api())));
    ASSERT_TRUE(f.clock->wait_for_sleeps(2));

    EXPECT_EQ(f.server.request_count(), 0u);
    EXPECT_EQ(f.clock->sleeps(), (std::vector<std::int64_t> { 480'000, kHour - 480'000 - 120'000 }));
}

TEST(RefreshTask, one_task_runs_at_a_time_and_stopping_is_idempotent)
{
    AuthFixture f(commands());
    f.clock->park_after(0);
    ASSERT_TRUE(f.call("start_auth_refresh_scheduler", refresh_args(f.api())));
    // The first task must have reached its wait before it is replaced, so that there is a sleep
    // whose cancellation can be counted.
    ASSERT_TRUE(f.clock->wait_for_sleeps(1));
    ASSERT_TRUE(f.call("start_auth_refresh_scheduler", refresh_args(f.api())));
    EXPECT_TRUE(f.clock->wait_for_cancelled(1));  // the first task ended
    ASSERT_TRUE(f.clock->wait_for_sleeps(2));

    EXPECT_EQ(f.call("stop_auth_refresh_scheduler"), Json(nullptr));
    EXPECT_TRUE(f.clock->wait_for_cancelled(2));
    EXPECT_EQ(f.call("stop_auth_refresh_scheduler"), Json(nullptr));
    // Two sleeps in all, one for each start: the replaced task did not go round its loop again.
    EXPECT_EQ(f.clock->sleeps().size(), 2u);
}

// Covers the other place where the task can be suspended. It has no sleep to cancel here, so its
// progress is read from the reference count of the gate.
TEST(RefreshTask, stopping_the_task_while_it_waits_for_the_refresh_gate_ends_it)
{
    AuthFixture f(commands());
    f.sign_in(record_for("u1", kFakeNow - 5000));
    // Read before the task starts, so that any reference above this count belongs to the waiting
    // task.
    const auto baseline = f.state->refresh_lock.use_count();
    auto held = f.state->refresh_lock->try_acquire();
    ASSERT_TRUE(held);

    ASSERT_TRUE(f.call("start_auth_refresh_scheduler", refresh_args(f.api())));
    // Polls for up to 500 times 10 ms, about 5 seconds, and then asks once more for the result.
    // The task runs on another thread and gives no signal when it begins or stops waiting.
    const auto until = [&](auto done) {
        for (int i = 0; i < 500 && !done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    };
    // The task holds the gate while it waits in its queue.
    ASSERT_TRUE(until([&] { return f.state->refresh_lock.use_count() > baseline; }));
    EXPECT_EQ(f.call("stop_auth_refresh_scheduler"), Json(nullptr));
    // The test still holds the gate at this point, so the task can only have left the queue by
    // being cancelled, not by getting its turn.
    EXPECT_TRUE(until([&] { return f.state->refresh_lock.use_count() == baseline; })) << "the stopped task still waits for the gate";
    // Released only after the check above. Releasing it earlier could let the task in, and it
    // would send a request.
    held.reset();
    EXPECT_EQ(f.server.request_count(), 0u);
}

// A 401 clears the record and stops the task too; otherwise it would go on looking for a record
// every minute.
TEST(RefreshTask, a_refused_refresh_token_signs_out_and_ends_the_task)
{
    AuthFixture f(commands());
    f.sign_in(record_for("u1", kFakeNow - 5000));
    f.server.set_handler([](const RecordedRequest&) { return Reply { 401, {}, "" }; });
    f.clock->park_after(0);

    ASSERT_TRUE(f.call("start_auth_refresh_scheduler", refresh_args(f.api())));
    EXPECT_TRUE(f.clock->wait_for_cancelled(1));

    EXPECT_EQ(f.server.request_count(), 1u);
    EXPECT_EQ(f.stored(), std::nullopt);
    // Taking the lock succeeds; it is the optional behind it that must be empty, so that no ended
    // task is left registered.
    EXPECT_FALSE(f.state->refresh_task->lock().value()->has_value());
}
