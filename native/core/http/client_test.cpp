/*
 * Tests the HTTP client against loopback servers that run inside the test process. Most cases give
 * the server a handler that builds a Reply, run `perform`, then check two sides: the response or
 * error the caller gets, and the requests the server recorded. Stalled replies make time limits
 * and cancellation observable, and request and connection counts show which hops were really sent.
 * The last cases cover the Asio wrapper, the URL helpers, the MD5 helper and connection reuse
 * within a session.
 */
#include "client.hpp"

#include <filesystem>
#include <fstream>
#include <future>

#include <fmt/format.h>

#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>
#include <asio/strand.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "async.hpp"
#include "content_md5.hpp"
#include "testing/loopback_server.hpp"
#include "url.hpp"

using namespace pelmora::http;
using loopback::LoopbackServer;
using loopback::RecordedRequest;
using loopback::Reply;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Leaves out Host and the two body-framing headers, which follow from the URL and the body and not
// from the caller's list. Whatever else remains was either asked for or added by the client.
std::vector<std::string> names_except_transport(const RecordedRequest& r)
{
    std::vector<std::string> names;
    for (const auto& name : r.header_names()) {
        if (name != "Host" && name != "Content-Length" && name != "Transfer-Encoding")
            names.push_back(name);
    }
    return names;
}

// Repeatable letters whose sequence shifts by one every 251 bytes: index 250 gives 'i' and index
// 251 gives 'q', where the plain step of 7 would give 'p'. Without the shift the text would repeat
// every 26 bytes, and a lost or doubled piece could go unnoticed more easily.
std::string pattern(std::size_t size)
{
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return text;
}

// Used where the exchange must be ended by the client, through a time limit or a cancellation.
Reply stall() { return Reply { .action = Reply::Action::Stall }; }

}  // namespace

TEST(HttpClient, sends_headers_in_the_given_order_and_adds_none_of_its_own)
{
    LoopbackServer server([](const RecordedRequest&) {
        return Reply { 201, { { "X-Second", "2" }, { "x-first", "1" }, { "X-Second", "again" } }, "created" };
    });
    Request request;
    // Lower case on purpose: the client compares methods in upper case, so this is sent like a
    // POST, but the request line must keep the caller's spelling.
    request.method = "post";
    request.url = server.url("/items?x=1");
    // "X-Empty" exercises the special form libcurl needs for a header without a value; written as
    // "X-Empty:" it would vanish from the request.
    request.headers = { { "X-Zeta", "z" }, { "Authorization", "Bearer t" }, { "X-Alpha", "a" }, { "X-Empty", "" } };
    request.body = R"({"a":1})";

    auto response = perform(request);

    ASSERT_TRUE(response) << response.error().message;
    EXPECT_EQ(response->status, 201);
    EXPECT_EQ(response->body, "created");
    EXPECT_EQ(response->url, server.url("/items?x=1"));
    // At least three, not exactly three, so headers the server may add itself do not break the
    // test.
    ASSERT_GE(response->headers.size(), 3u);
    EXPECT_EQ(response->headers[0], (std::pair<std::string, std::string>("X-Second", "2")));
    EXPECT_EQ(response->headers[1], (std::pair<std::string, std::string>("x-first", "1")));
    EXPECT_EQ(response->header("X-FIRST"), "1");
    // The reply holds this name twice, "2" and then "again"; the lookup answers the first.
    EXPECT_EQ(response->header("x-second"), "2");

    auto seen = server.requests().at(0);
    EXPECT_EQ(seen.method, "post");  // sent as written
    EXPECT_EQ(seen.target, "/items?x=1");
    // ElementsAre demands these names in this order and no others, so an Accept, Expect or
    // Content-Type slipped in by libcurl would fail here.
    EXPECT_THAT(names_except_transport(seen), ElementsAre("X-Zeta", "Authorization", "X-Alpha", "X-Empty"));
    EXPECT_EQ(seen.header("X-Empty"), "");
    EXPECT_EQ(seen.body, R"({"a":1})");
}

// GET and DELETE share the branch for requests without a body and differ in the custom method
// text; HEAD has a branch of its own that tells libcurl to expect no response body.
TEST(HttpClient, methods_without_a_body_send_none)
{
    LoopbackServer server;
    for (const char* method : { "GET", "DELETE", "HEAD" }) {
        Request request;
        request.method = method;
        request.url = server.url("/x");
        ASSERT_TRUE(perform(request)) << method;
    }
    for (const auto& seen : server.requests()) {
        EXPECT_FALSE(seen.header("Content-Type")) << seen.method;
        EXPECT_TRUE(seen.body.empty()) << seen.method;
    }
    // The exchanges run one after another, so index 1 is the loop's second method.
    EXPECT_EQ(server.requests().at(1).method, "DELETE");
}

TEST(HttpClient, streams_a_request_body_of_known_and_of_unknown_size)
{
    LoopbackServer server;
    // 3145745 bytes: far larger than one read buffer, and odd, so the final piece does not fill an
    // even-sized buffer.
    const std::string payload = pattern(3 * 1024 * 1024 + 17);
    for (bool known : { true, false }) {
        // Starts again at 0 for each run, since the reader consumes the payload from here.
        std::size_t offset = 0;
        std::size_t largest_ask = 0;
        Request request;
        request.method = "PUT";
        request.url = server.url("/blob");
        request.headers = { { "Content-Type", "application/octet-stream" } };
        request.body_reader = [&](char* buffer, std::size_t capacity) {
            largest_ask = std::max(largest_ask, capacity);
            // At the end of the payload this gives 0, which tells the client that the body is
            // complete.
            auto take = std::min(capacity, payload.size() - offset);
            std::memcpy(buffer, payload.data() + offset, take);
            offset += take;
            return take;
        };
        if (known)
            request.body_size = payload.size();
        std::uint64_t last_sent = 0;
        request.on_upload_progress = [&](std::uint64_t sent, std::uint64_t) { last_sent = sent; };

        ASSERT_TRUE(perform(request));
        EXPECT_LT(largest_ask, payload.size());  // pulled piece by piece, never whole
        // In the chunked run the bytes on the wire exceed the payload because of the framing; the
        // client caps its count at what the reader handed over, so both runs end on the same
        // number.
        EXPECT_EQ(last_sent, payload.size());
    }
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].header("Content-Length"), std::to_string(payload.size()));
    EXPECT_EQ(seen[1].header("Transfer-Encoding"), "chunked");
    for (const auto& r : seen) {
        EXPECT_EQ(r.method, "PUT");
        // A plain comparison instead of EXPECT_EQ, which would print both bodies of 3 MB on a
        // mismatch.
        EXPECT_TRUE(r.body == payload);
    }
}

TEST(HttpClient, sends_multipart_parts_in_order_with_the_file_streamed)
{
    const auto dir = std::filesystem::temp_directory_path() / "pelmora-http-form";
    std::filesystem::create_directories(dir);
    const auto file = dir / "clip.bin";
    const std::string bytes = pattern(200000);
    // The temporary stream closes at the end of this statement, so the file is flushed before
    // libcurl opens it.
    std::ofstream(file, std::ios::binary) << bytes;

    LoopbackServer server;
    Request request;
    request.method = "POST";
    request.url = server.url("/upload");
    // The fields are name, value, file, filename and content type. The first part announces
    // "ride.mp4" although the file on disk is "clip.bin"; the second has neither file nor type.
    request.form = { FormPart { "video", "", file, "ride.mp4", "video/mp4" }, FormPart { "data", R"({"fps":30.0})", std::nullopt, "", "" } };
    std::uint64_t total = 0;
    request.on_upload_progress = [&](std::uint64_t, std::uint64_t all) { total = all; };

    ASSERT_TRUE(perform(request));
    // Must wait until `perform` is done, because the file is read while the body is being sent.
    std::filesystem::remove_all(dir);

    auto seen = server.requests().at(0);
    auto type = seen.header("Content-Type").value_or("");
    ASSERT_THAT(type, HasSubstr("multipart/form-data; boundary="));
    EXPECT_EQ(seen.header("Content-Length"), std::to_string(seen.body.size()));
    // The total covers the boundaries and part headers as well, so it is compared with the whole
    // body and not with the 200000 file bytes.
    EXPECT_EQ(total, seen.body.size());
    const auto video = seen.body.find("Content-Disposition: form-data; name=\"video\"; filename=\"ride.mp4\"\r\nContent-Type: video/mp4\r\n\r\n");
    // The blank line straight after the disposition shows that a text part without a type gets no
    // Content-Type line.
    const auto data = seen.body.find("Content-Disposition: form-data; name=\"data\"\r\n\r\n{\"fps\":30.0}\r\n");
    ASSERT_NE(video, std::string::npos);
    ASSERT_NE(data, std::string::npos);
    EXPECT_LT(video, data);
    EXPECT_NE(seen.body.find(bytes), std::string::npos);
}

TEST(HttpClient, streams_the_response_body_after_its_head)
{
    LoopbackServer server([](const RecordedRequest&) {
        return Reply {
            .status = 200, .headers = { { "X-Kind", "stream" } }, .chunks = { "one,", "two,", "three" }, .chunk_pause = std::chrono::milliseconds(20)
        };
    });
    // Head and chunks go into one list, so their relative order can be checked.
    std::vector<std::string> events;
    Request request;
    request.url = server.url("/s");
    request.on_head = [&](const Response& head) { events.push_back(fmt::format("head {} {}", head.status, head.header("X-Kind").value_or(""))); };
    request.on_body = [&](std::string_view chunk) { events.push_back(std::string(chunk)); };

    auto response = perform(request);

    ASSERT_TRUE(response);
    // With `on_body` set, the client passes the data on and keeps none of it.
    EXPECT_TRUE(response->body.empty());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "head 200 stream");
    std::string joined;
    // Chunks are joined before comparing, since the client may deliver the pieces split
    // differently from how the server sent them. Index 0 is the head.
    for (std::size_t i = 1; i < events.size(); ++i)
        joined += events[i];
    EXPECT_EQ(joined, "one,two,three");
}

TEST(HttpClient, follows_redirects_as_browsers_do)
{
    // Listens on a port of its own, which is enough to make it another origin.
    LoopbackServer other([](const RecordedRequest&) { return Reply { 200, {}, "elsewhere" }; });
    LoopbackServer server([&](const RecordedRequest& r) {
        if (r.path() == "/see-other")
            return Reply { 303, { { "Location", "/landing" } } };
        // A relative Location without a slash: resolved against "/temporary" it also leads to
        // "/landing".
        if (r.path() == "/temporary")
            return Reply { 307, { { "Location", "landing" } } };
        if (r.path() == "/away")
            return Reply { 302, { { "Location", other.url("/there") } } };
        return Reply { 200, {}, "landed" };
    });
    struct Case {
        const char* path;
        const char* method_after;
        bool body_after;
    };
    // 303 turns the POST into a GET without its body, while 307 repeats both method and body.
    for (auto c : { Case { "/see-other", "GET", false }, Case { "/temporary", "POST", true } }) {
        Request request;
        request.method = "POST";
        request.url = server.url(c.path);
        request.headers = { { "Content-Type", "text/plain" } };
        request.body = "payload";
        auto response = perform(request);
        ASSERT_TRUE(response) << c.path;
        EXPECT_EQ(response->body, "landed");
        EXPECT_EQ(response->url, server.url("/landing"));
        // The last recorded request is the one after the redirect; the first hop carries the
        // original POST in both cases.
        auto last = server.requests().back();
        EXPECT_EQ(last.method, c.method_after) << c.path;
        EXPECT_EQ(last.body == "payload", c.body_after) << c.path;
    }

    // Another origin does not get the credentials meant for the first one.
    Request request;
    request.url = server.url("/away");
    request.headers = { { "Authorization", "Bearer secret" }, { "X-Keep", "1" } };
    ASSERT_TRUE(perform(request));
    auto there = other.requests().at(0);
    EXPECT_FALSE(there.header("Authorization"));
    // Dropping the credentials must leave the other headers in place.
    EXPECT_EQ(there.header("X-Keep"), "1");
}

TEST(HttpClient, checks_every_hop_and_enforces_the_redirect_limit)
{
    LoopbackServer server([](const RecordedRequest& r) {
        // Endless chain: "/0" leads to "/1", "/1" to "/2" and so on, so only the client's own
        // rules can stop it.
        int n = std::stoi(r.path().substr(1));
        return Reply { 302, { { "Location", "/" + std::to_string(n + 1) } } };
    });
    Request request;
    request.url = server.url("/0");
    request.max_redirects = 3;
    auto looping = perform(request);
    ASSERT_FALSE(looping);
    EXPECT_EQ(looping.error().kind, ErrorKind::TooManyRedirects);
    // Requests "/0" to "/3": three redirects are followed and the fourth redirect answer breaks
    // the limit.
    EXPECT_EQ(server.request_count(), 4u);

    std::vector<std::string> asked;
    request.max_redirects = 20;
    request.url_allowed = [&](std::string_view url) {
        asked.emplace_back(url);
        return !url.ends_with("/2");
    };
    auto refused = perform(request);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, ErrorKind::Refused);
    EXPECT_THAT(asked, ElementsAre(server.url("/0"), server.url("/1"), server.url("/2")));
    // The 4 from before plus "/0" and "/1". The check runs before the hop is sent, so the refused
    // URL is asked about but never reaches the server.
    EXPECT_EQ(server.request_count(), 6u);  // "/2" was never requested

    request.url_allowed = [](std::string_view) { return false; };
    EXPECT_EQ(perform(request).error().kind, ErrorKind::Refused);
    EXPECT_EQ(server.request_count(), 6u);

    // The same Request is used again, so the refusing check must go before redirect handling can
    // be tested.
    request.url_allowed = {};
    request.follow_redirects = false;
    auto unfollowed = perform(request);
    ASSERT_TRUE(unfollowed);
    EXPECT_EQ(unfollowed->status, 302);
    // The Location comes back as the server wrote it, not resolved to a full URL.
    EXPECT_EQ(unfollowed->header("Location"), "/1");
}

TEST(HttpClient, reports_connection_failures_and_time_limits_by_kind)
{
    int closed_port;
    {
        // Taking the port of a server that is gone at the end of the block gives an address where
        // a connection should be refused.
        LoopbackServer gone;
        closed_port = gone.port();
    }
    Request request;
    request.url = fmt::format("http://127.0.0.1:{}/", closed_port);
    request.connect_timeout = std::chrono::seconds(2);
    auto refused = perform(request);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, ErrorKind::Connect);
    EXPECT_FALSE(refused.error().message.empty());

    LoopbackServer server([](const RecordedRequest&) { return stall(); });
    request.url = server.url("/slow");
    request.timeout = std::chrono::milliseconds(300);
    auto whole = perform(request);
    ASSERT_FALSE(whole);
    EXPECT_EQ(whole.error().kind, ErrorKind::Timeout);

    // The whole-exchange limit is cleared so that only the idle limit can end this call; both
    // report the same kind.
    request.timeout = {};
    request.idle_timeout = std::chrono::milliseconds(300);
    auto idle = perform(request);
    ASSERT_FALSE(idle);
    EXPECT_EQ(idle.error().kind, ErrorKind::Timeout);
    // This text is the client's own, which shows that the idle check fired and not a libcurl
    // timeout.
    EXPECT_EQ(idle.error().message, "No data transferred for 300 ms");

    // The client allows libcurl http and https only. Just the failure is checked, not its kind.
    request.url = "file:///etc/hostname";
    request.idle_timeout = {};
    EXPECT_FALSE(perform(request));
}

TEST(HttpClient, a_cancelled_exchange_stops_in_flight)
{
    LoopbackServer server([](const RecordedRequest&) { return stall(); });
    Request request;
    request.url = server.url("/never");
    request.cancel = std::make_shared<std::atomic<bool>>(false);
    // `perform` blocks its thread, so it runs on another one while this thread sets the flag.
    auto running = std::async(std::launch::async, [&] { return perform(request); });
    // Waiting for the request to arrive makes sure that the flag stops an exchange under way and
    // not one yet to start.
    ASSERT_TRUE(server.wait_for_requests(1));
    request.cancel->store(true);
    auto outcome = running.get();
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().kind, ErrorKind::Cancelled);
}

TEST(HttpClient, cancelling_the_awaiting_task_abandons_the_exchange)
{
    LoopbackServer server([](const RecordedRequest& r) { return r.path() == "/ok" ? Reply { 200, {}, "fine" } : stall(); });
    asio::io_context io;
    // The blocking calls run here, which leaves the io_context thread free to handle the
    // cancellation.
    asio::thread_pool pool(1);
    // The coroutine and the cancellation both run on this strand, as a cancellation slot may not
    // be used from two threads at once.
    auto strand = asio::make_strand(io);
    asio::cancellation_signal signal;
    std::promise<std::pair<std::string, std::string>> outcome;

    asio::co_spawn(
        strand,
        [&]() -> asio::awaitable<void> {
            Request ok;
            ok.url = server.url("/ok");
            // Completes normally first, so the test also shows that the cancellation slot can be
            // used again by a second exchange of the same task.
            auto first = co_await async_perform(pool, ok);
            Request never;
            never.url = server.url("/never");
            auto second = co_await async_perform(pool, never);
            outcome.set_value({ first ? first->body : "error", second ? "answered" : second.error().message });
        },
        asio::bind_cancellation_slot(signal.slot(), [](std::exception_ptr) {}));
    std::thread runner([&] { io.run(); });
    // Two requests, "/ok" and "/never". The wrapper connects the slot before it posts the work, so
    // once the second has arrived the signal has something to reach.
    ASSERT_TRUE(server.wait_for_requests(2));
    // Posted and not emitted directly, because this thread is not on the strand.
    asio::post(strand, [&] { signal.emit(asio::cancellation_type::terminal); });
    auto [first, second] = outcome.get_future().get();
    // `run` returns once the coroutine has finished and no work is left, so the join needs no
    // explicit stop.
    runner.join();
    pool.join();
    EXPECT_EQ(first, "fine");
    EXPECT_EQ(second, "Request cancelled");
}

TEST(HttpUrl, encodes_query_pairs_and_path_segments)
{
    // The form rules write a space as "+" and encode "~" but not "*"; the path segment below
    // writes a space as "%20".
    EXPECT_EQ(form_encode("a b+c/d=e*f-g.h_i~"), "a+b%2Bc%2Fd%3De*f-g.h_i%7E");
    EXPECT_EQ(encode_path_segment("a/b c?d"), "a%2Fb%20c%3Fd");
    // The existing query is kept as it stands and the new pairs follow after "&"; without a query,
    // as in the case further down, they start with "?".
    EXPECT_EQ(append_query("https://blob.test/c/v.mp4?sv=1&sig=x", { { "comp", "block" }, { "blockid", "AB+/=" } }).value(),
        "https://blob.test/c/v.mp4?sv=1&sig=x&comp=block&blockid=AB%2B%2F%3D");
    EXPECT_EQ(append_query("https://blob.test/c/v.mp4", { { "comp", "block" } }).value(), "https://blob.test/c/v.mp4?comp=block");
    EXPECT_FALSE(append_query("", { { "comp", "block" } }));
    EXPECT_FALSE(append_query("not a url", { { "comp", "block" } }));
    // Scheme and host come out in lower case and the port is always spelled out, 443 for https, so
    // that two spellings of one origin compare equal when `perform` decides about credentials.
    EXPECT_EQ(origin_of("HTTP://LocalHost:7071/api"), "http://localhost:7071");
    EXPECT_EQ(origin_of("https://api.test/x"), "https://api.test:443");
    EXPECT_EQ(origin_of("::"), "");
}

TEST(HttpContentMd5, is_the_base64_of_the_md5_digest)
{
    EXPECT_EQ(content_md5(""), "1B2M2Y8AsgTpgAmY7PhCfg==");
    EXPECT_EQ(content_md5("The quick brown fox jumps over the lazy dog"), "nhB9nTcrtoJr2B01QqQZ1g==");
    // Feeding the same text in pieces, an empty one among them, must give the digest of the whole.
    ContentMd5 pieces;
    for (std::string_view piece : { "The quick brown ", "", "fox jumps over", " the lazy dog" })
        pieces.update(piece);
    EXPECT_EQ(pieces.finish(), "nhB9nTcrtoJr2B01QqQZ1g==");
}

TEST(HttpSession, exchanges_of_one_session_share_a_connection)
{
    LoopbackServer server;
    auto session = std::make_shared<Session>();
    // The shared round leaves one connection open in the session; the second round names no
    // session, so each exchange has to open its own.
    for (bool shared : { true, false }) {
        for (int i = 0; i < 3; ++i) {
            Request request;
            request.method = "PUT";
            request.url = server.url("/blob");
            request.body = "block";
            if (shared)
                request.session = session;
            ASSERT_TRUE(perform(request));
        }
    }
    EXPECT_EQ(server.request_count(), 6u);
    // One connection for the three shared exchanges and three for the separate ones.
    EXPECT_EQ(server.connection_count(), 1u + 3u);
}
