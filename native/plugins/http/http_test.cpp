/*
 * Runs the HTTP commands through a fake app against two loopback servers, one inside the
 * configured scope and one outside it. The fixture grants the commands, and its reply function
 * gives each path a fixed behaviour such as a redirect or a stall. Tests mostly use send, which
 * chains fetch and fetch_send, and then compare the exact error text or count the requests that
 * reached a server. Those counts show that a refusal happened before any traffic.
 */
#include "plugin.hpp"

#include <future>

#include <gtest/gtest.h>

#include "core/http/testing/loopback_server.hpp"
#include "core/base64.hpp"
#include "shell/testing/fake_app.hpp"

using namespace pelmora;
using namespace pelmora::shell;
using pelmora::http::loopback::LoopbackServer;
using pelmora::http::loopback::RecordedRequest;
using pelmora::http::loopback::Reply;

namespace {

// `outside` is declared before `server` because the replies of `server` build URLs from it.
struct HttpPlugin : ::testing::Test {
    LoopbackServer outside { [](const RecordedRequest&) { return Reply { 200, {}, "outside" }; } };
    LoopbackServer server { [this](const RecordedRequest& request) { return reply(request); } };
    fakes::FakeApp app { std::filesystem::temp_directory_path() / "pelmora-http-test" };

    HttpPlugin()
    {
        Authority authority;
        // One entry is an object and the other a plain string, so both forms are exercised. The
        // port is part of each pattern, which is what shuts out the other server on the same host.
        authority.command_scopes[7].allow = { Json { { "url", "http://127.0.0.1:" + std::to_string(server.port()) + "/api/**" } },
            "http://127.0.0.1:" + std::to_string(server.port()) + "/feeds/blog/*.json" };
        authority.command_scopes[7].deny = { "http://127.0.0.1:" + std::to_string(server.port()) + "/api/private/**" };
        // The 7u ties each command to the scope filled in above.
        for (auto command : { "fetch", "fetch_send", "fetch_cancel", "fetch_read_body", "fetch_cancel_body" })
            authority.allowed[std::string("plugin:http|") + command].push_back(CommandEntry { true, {}, { "main" }, {}, 7u });
        app.mutable_context().authority = std::move(authority);
        app.router().add_plugin(plugins::http::plugin());
    }

    Reply reply(const RecordedRequest& request)
    {
        // Never completes, which keeps a request in flight until it is cancelled.
        if (request.path() == "/api/stall")
            return Reply { 200, {}, "", Reply::Action::Stall };
        if (request.path() == "/api/hop")
            return Reply { 302, { { "Location", "/api/echo?from=hop" } }, "" };
        // An absolute Location leads to the other port and so out of the scope.
        if (request.path() == "/api/away")
            return Reply { 302, { { "Location", outside.url("/api/echo") } }, "" };
        if (request.path() == "/api/private/hop")
            return Reply { 200, {}, "private" };
        // The target is on the same server, but in the denied folder.
        if (request.path() == "/api/leak")
            return Reply { 302, { { "Location", "/api/private/hop" } }, "" };
        // Echoes the body and reports the received method in X-Seen, so a test can see what was
        // really sent.
        return Reply { 201, { { "Content-Type", "text/plain" }, { "X-Seen", request.method } }, request.body.empty() ? "hello" : request.body };
    }

    Result<Json> call(const std::string& command, Json args) { return app.call("plugin:http|" + command, std::move(args)); }
    // An error from either step comes back in the same form, so a test can compare it without
    // knowing which step refused.
    Result<Json> send(Json fetch_args)
    {
        auto rid = call("fetch", std::move(fetch_args));
        if (!rid)
            return rid;
        return call("fetch_send", { { "rid", *rid } });
    }
    // Uses up the response id, so it works once for each response.
    std::string body(const Json& head) { return pelmora::from_base64(call("fetch_read_body", { { "rid", head["rid"] } })->get<std::string>()).value(); }
};

}  // namespace

// The method is given in lower case; X-Seen and the recorded request must both show POST.
TEST_F(HttpPlugin, a_request_in_scope_answers_status_headers_url_and_body)
{
    auto head = send({ { "method", "post" }, { "url", server.url("/api/echo") },
                         { "headers", Json::array({ Json::array({ "Content-Type", "application/json" }), Json::array({ "X-Correlation-ID", "c-1" }) }) },
                         { "data", pelmora::to_base64("{\"a\":1}") } })
                    .value();
    EXPECT_EQ(head["status"], 201);
    EXPECT_EQ(head["statusText"], "Created");
    EXPECT_EQ(head["url"], server.url("/api/echo"));
    EXPECT_NE(std::find(head["headers"].begin(), head["headers"].end(), Json::array({ "X-Seen", "POST" })), head["headers"].end());
    EXPECT_EQ(body(head), "{\"a\":1}");
    // The body was taken by the read just before, so the id is no longer known.
    EXPECT_EQ(call("fetch_read_body", { { "rid", head["rid"] } }).error(), "unknown response id: " + head["rid"].dump());

    auto recorded = server.requests().back();
    EXPECT_EQ(recorded.method, "POST");
    EXPECT_EQ(recorded.header("X-Correlation-ID"), "c-1");
    EXPECT_EQ(recorded.header("Content-Type"), "application/json");
}

TEST_F(HttpPlugin, redirects_are_followed_inside_the_scope_only)
{
    // The 302 leads to /api/echo?from=hop, so the status is that of the second answer and `url` is
    // the final address.
    auto followed = send({ { "method", "GET" }, { "url", server.url("/api/hop") } }).value();
    EXPECT_EQ(followed["status"], 201);
    EXPECT_EQ(followed["url"], server.url("/api/echo?from=hop"));

    // With no redirects allowed, the 302 is a normal answer with a body id of its own, which is
    // discarded here.
    auto answered = send({ { "method", "GET" }, { "url", server.url("/api/hop") }, { "maxRedirections", 0 } }).value();
    EXPECT_EQ(answered["status"], 302);
    ASSERT_TRUE(call("fetch_cancel_body", { { "rid", answered["rid"] } }));

    // The error must name the redirect target, not the URL that was passed to fetch.
    EXPECT_EQ(
        send({ { "method", "GET" }, { "url", server.url("/api/away") } }).error(), "url not allowed on the configured scope: " + outside.url("/api/echo"));
    EXPECT_EQ(send({ { "method", "GET" }, { "url", server.url("/api/leak") } }).error(),
        "url not allowed on the configured scope: " + server.url("/api/private/hop"));
    // The refused redirect was stopped before a connection carried a request.
    EXPECT_EQ(outside.request_count(), 0u);
}

TEST_F(HttpPlugin, bad_requests_fail_before_anything_is_sent)
{
    struct Case {
        Json args;
        std::string error;
    };
    // Each case must fail in fetch itself, before there is an id to send. The NUL case passes the
    // length 8 explicitly, because a string built from the bare literal would stop at "1".
    for (const auto& c : std::vector<Case> {
             { { { "method", "GET" }, { "url", outside.url("/api/echo") } }, "url not allowed on the configured scope: " + outside.url("/api/echo") },
             { { { "method", "GET" }, { "url", server.url("/feeds/other.json") } },
                 "url not allowed on the configured scope: " + server.url("/feeds/other.json") },
             { { { "method", "GET" }, { "url", "file:///etc/passwd" } }, "url not allowed on the configured scope: file:///etc/passwd" },
             { { { "method", "BREW" }, { "url", server.url("/api/echo") } }, "unsupported HTTP method: BREW" },
             { { { "method", "GET" }, { "url", server.url("/api/echo") }, { "headers", Json::array({ Json::array({ "X-A", "1\r\nX-B: 2" }) }) } },
                 "invalid header: X-A" },
             { { { "method", "GET" }, { "url", server.url("/api/echo") }, { "headers", Json::array({ Json::array({ "Bad Name", "1" }) }) } },
                 "invalid header: Bad Name" },
             { { { "method", "GET" }, { "url", server.url("/api/echo") }, { "headers", Json::array({ Json::array({ "X-A", std::string("1\0X-B: 2", 8) }) }) } },
                 "invalid args `headers` for command `fetch`: invalid value: string \"1\\u0000X-B: 2\", expected a string without NUL characters" },
             { { { "method", "GET" }, { "url", server.url("/api/echo") }, { "headers", Json::array({ Json::array({ "X-A", "1", "2" }) }) } },
                 "invalid args `headers` for command `fetch`: invalid length 3, expected a [name, value] pair" },
             { { { "url", server.url("/api/echo") } }, "invalid args `method` for command `fetch`: command fetch missing required key method" },
         }) {
        EXPECT_EQ(call("fetch", c.args).error(), c.error) << c.args.dump();
    }
    // No fetch has succeeded so far, so this id was never handed out.
    EXPECT_EQ(call("fetch_send", { { "rid", 999 } }).error(), "unknown request id: 999");
    // Must come before the final request, which does reach the server.
    EXPECT_EQ(server.request_count(), 0u);
    EXPECT_EQ(send({ { "method", "GET" }, { "url", server.url("/feeds/blog/en.json") } })->at("status"), 201);
}

TEST_F(HttpPlugin, an_aborted_request_stops_at_once)
{
    auto rid = call("fetch", { { "method", "GET" }, { "url", server.url("/api/stall") } }).value();
    // The send blocks on the stalled reply, so it needs a thread of its own while this one
    // cancels.
    auto answer = std::async(std::launch::async, [&] { return call("fetch_send", { { "rid", rid } }); });
    // Without this wait the cancel could arrive before the request was sent, and the test would
    // cover the other case below.
    ASSERT_TRUE(server.wait_for_requests(1));
    ASSERT_TRUE(call("fetch_cancel", { { "rid", rid } }));
    EXPECT_EQ(answer.get().error(), "Request cancelled");
    // The cancelled send has removed its entry, so the id cannot be sent again.
    EXPECT_EQ(call("fetch_send", { { "rid", rid } }).error(), "unknown request id: " + rid.dump());

    // Here the cancel comes before the send, which must fail without contacting the server.
    auto early = call("fetch", { { "method", "GET" }, { "url", server.url("/api/echo") } }).value();
    ASSERT_TRUE(call("fetch_cancel", { { "rid", early } }));
    EXPECT_EQ(call("fetch_send", { { "rid", early } }).error(), "Request cancelled");
    // Only the stalled request was received.
    EXPECT_EQ(server.request_count(), 1u);
}
