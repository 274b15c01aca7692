#include <future>
#include <system_error>
#include <thread>

#include <fmt/format.h>
#include <gio/gio.h>
#include <libsoup/soup.h>

#include "core/panic.hpp"
#include "loopback_server.hpp"
#include "shell/gtk.utils.hpp"

namespace pelmora::auth {

using shell::gtk::g_error_ptr;
using shell::gtk::g_main_context_ptr;
using shell::gtk::g_main_loop_ptr;
using shell::gtk::g_object_ptr;
using shell::gtk::out;

// The callbacks get a raw pointer to this object. It stays valid because the destructor joins the
// thread before the members are released.
struct LoopbackServer::Impl {
    Handler handler;
    LoopbackLimits limits;
    // Zero until `listen` has bound the socket; after that it is only read, to check the Host and
    // Origin headers.
    std::uint16_t port = 0;
    g_main_context_ptr context;
    g_main_loop_ptr loop;
    g_object_ptr<GSocketService> service;
    g_object_ptr<SoupServer> server;
    // Set once a request carried the result; touched only on the server's thread.
    bool finishing = false;
    std::thread thread;

    void end() { g_main_loop_quit(loop.get()); }
};

namespace {

using Impl = LoopbackServer::Impl;

void answer(SoupServerMessage* message, unsigned status, const char* content_type = nullptr, std::string_view body = {})
{
    soup_server_message_set_status(message, status, nullptr);
    auto* headers = soup_server_message_get_response_headers(message);
    // The body is copied because the caller's string is gone by the time the loop writes the
    // response.
    soup_server_message_set_response(message, content_type, SOUP_MEMORY_COPY, body.data(), body.size());
    soup_message_headers_set_content_length(headers, body.size());
    // Each connection carries one request, so its deadline measures a single exchange.
    soup_message_headers_replace(headers, "Connection", "close");
}

bool is_one_of(const char* value, const std::string& a, const std::string& b)
{
    // Host names and URL schemes ignore case, so "LocalHost:4000" is as good as "localhost:4000".
    return g_ascii_strcasecmp(value, a.c_str()) == 0 || g_ascii_strcasecmp(value, b.c_str()) == 0;
}

// Another site that learned the port may make the browser send requests here, and a name that
// resolves to 127.0.0.1 may carry a foreign site to this server: only requests addressed to the
// loopback server itself, from its own pages or from no page at all, are served.
std::optional<unsigned> refusal(SoupServerMessage* message, std::uint16_t port)
{
    auto* headers = soup_server_message_get_request_headers(message);
    auto authority = fmt::format(":{}", port);
    const char* host = soup_message_headers_get_one(headers, "Host");
    if (!host || !is_one_of(host, "127.0.0.1" + authority, "localhost" + authority))
        return SOUP_STATUS_MISDIRECTED_REQUEST;
    const char* origin = soup_message_headers_get_one(headers, "Origin");
    // A missing Origin is accepted because a plain navigation, such as the provider's redirect,
    // sends none. The value "null" matches neither address and is refused.
    if (origin && !is_one_of(origin, "http://127.0.0.1" + authority, "http://localhost" + authority))
        return SOUP_STATUS_FORBIDDEN;
    return std::nullopt;
}

void on_finished(SoupServerMessage*, gpointer data) { static_cast<Impl*>(data)->end(); }

void handle(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer data)
{
    auto& impl = *static_cast<Impl*>(data);
    // The loop keeps turning while the final reply is written. Requests that arrive in that time
    // must not reach the handler, which could otherwise emit a second result.
    if (impl.finishing)
        return answer(message, SOUP_STATUS_SERVICE_UNAVAILABLE);
    if (auto status = refusal(message, impl.port))
        return answer(message, *status);

    LoopbackRequest request;
    request.method = soup_server_message_get_method(message);
    GUri* uri = soup_server_message_get_uri(message);
    request.path = g_uri_get_path(uri);
    if (const char* query = g_uri_get_query(uri))
        request.query = query;
    shell::gtk::g_bytes_ptr body(soup_message_body_flatten(soup_server_message_get_request_body(message)));
    gsize size = 0;
    auto* bytes = static_cast<const char*>(g_bytes_get_data(body.get(), &size));
    // An empty body can come with a null data pointer, which `assign` must not be given.
    request.body.assign(bytes ? bytes : "", size);

    LoopbackReply reply;
    // A panic in the handler is caught here so that it does not unwind through libsoup's C frames.
    // That request gets a 500, `finishing` stays false and the server goes on.
    if (!catch_panic([&] { reply = impl.handler(request); }))
        return answer(message, SOUP_STATUS_INTERNAL_SERVER_ERROR);
    answer(message, reply.status, reply.content_type.empty() ? nullptr : reply.content_type.c_str(), reply.body);
    if (reply.ends_server) {
        impl.finishing = true;
        // Quitting at once could cut off the page before the browser has it, so the loop ends only
        // when the message has been processed.
        g_signal_connect(message, "finished", G_CALLBACK(on_finished), &impl);
    }
}

// A body that is too large, or whose length is not announced, is refused before any of it is
// read: the short answer is written on the connection taken from the server, which then closes,
// so a client that keeps sending holds nothing and learns the answer at once.
void on_got_headers(SoupServerMessage* message, gpointer data)
{
    auto& impl = *static_cast<Impl*>(data);
    auto* headers = soup_server_message_get_request_headers(message);
    auto encoding = soup_message_headers_get_encoding(headers);
    unsigned status = 0;
    // A request without a body has neither encoding, so its status stays 0 and it goes on as
    // usual. A length equal to the cap passes too; one byte more is refused.
    if (encoding == SOUP_ENCODING_CHUNKED || encoding == SOUP_ENCODING_EOF)
        status = SOUP_STATUS_LENGTH_REQUIRED;
    else if (encoding == SOUP_ENCODING_CONTENT_LENGTH && soup_message_headers_get_content_length(headers) > static_cast<goffset>(impl.limits.body_cap))
        status = SOUP_STATUS_REQUEST_ENTITY_TOO_LARGE;
    if (status == 0)
        return;
    // From here on libsoup no longer writes to this connection, which is why the reply is put
    // together by hand instead of through `answer`.
    g_object_ptr<GIOStream> stream(soup_server_message_steal_connection(message));
    auto reply = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, soup_status_get_phrase(status));
    g_output_stream_write_all(g_io_stream_get_output_stream(stream.get()), reply.data(), reply.size(), nullptr, nullptr, nullptr);
    g_io_stream_close(stream.get(), nullptr, nullptr);
}

// The signal comes before the headers are read, early enough for the handler attached here to see
// them.
void on_request_started(SoupServer*, SoupServerMessage* message, gpointer data) { g_signal_connect(message, "got-headers", G_CALLBACK(on_got_headers), data); }

// A connection that has not delivered its request and taken its answer in time is shut down, so
// a stalled or trickling client holds nothing for long.
gboolean on_incoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer data)
{
    auto& impl = *static_cast<Impl*>(data);
    GSource* deadline = g_timeout_source_new(static_cast<guint>(impl.limits.connection_time.count()));
    // The source holds its own reference to the connection, so the object is still there when the
    // time is up, even if the exchange ended long before. The socket is shut down rather than
    // closed, which leaves the stream to its owner.
    g_source_set_callback(
        deadline,
        [](gpointer connection) -> gboolean {
            g_socket_shutdown(g_socket_connection_get_socket(G_SOCKET_CONNECTION(connection)), TRUE, TRUE, nullptr);
            return G_SOURCE_REMOVE;
        },
        g_object_ref(connection), g_object_unref);
    g_source_attach(deadline, impl.context.get());
    g_source_unref(deadline);

    g_object_ptr<GSocketAddress> local(g_socket_connection_get_local_address(connection, nullptr));
    g_object_ptr<GSocketAddress> remote(g_socket_connection_get_remote_address(connection, nullptr));
    soup_server_accept_iostream(impl.server.get(), G_IO_STREAM(connection), local.get(), remote.get(), nullptr);
    return TRUE;
}

// Binds the listener and wires the server; answers the port.
Result<std::uint16_t> listen(Impl& impl)
{
    impl.service.reset(g_socket_service_new());
    auto* listener = G_SOCKET_LISTENER(impl.service.get());
    g_socket_listener_set_backlog(listener, 128);
    // Port 0 lets the system choose a free port; the real one is read from the effective address
    // after binding.
    g_object_ptr<GSocketAddress> address(g_inet_socket_address_new_from_string("127.0.0.1", 0));
    GSocketAddress* effective = nullptr;
    g_error_ptr error;
    if (!g_socket_listener_add_address(listener, address.get(), G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP, nullptr, &effective, out(error)))
        return fail(error ? error->message : "could not bind the loopback listener");
    g_object_ptr<GSocketAddress> bound(effective);
    impl.port = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound.get()));

    // Raw paths: the handlers see the request target as it was sent.
    impl.server.reset(static_cast<SoupServer*>(g_object_new(SOUP_TYPE_SERVER, "raw-paths", TRUE, nullptr)));
    g_signal_connect(impl.server.get(), "request-started", G_CALLBACK(on_request_started), &impl);
    soup_server_add_handler(impl.server.get(), nullptr, handle, &impl, nullptr);
    // Connecting after the bind loses no client: connections are accepted by the loop, which
    // starts only after this function returns, and wait in the backlog until then.
    g_signal_connect(impl.service.get(), "incoming", G_CALLBACK(on_incoming), &impl);

    GSource* lifetime = g_timeout_source_new(static_cast<guint>(impl.limits.lifetime.count()));
    g_source_set_callback(
        lifetime,
        [](gpointer data) -> gboolean {
            static_cast<Impl*>(data)->end();
            return G_SOURCE_REMOVE;
        },
        &impl, nullptr);
    g_source_attach(lifetime, impl.context.get());
    g_source_unref(lifetime);
    return impl.port;
}

// The promise must be set exactly once on every path, because `start` blocks on it. It lives on
// the stack of `start`, so nothing may touch it after the value is set.
void serve(Impl& impl, std::promise<Result<std::uint16_t>>& listening)
{
    // Must come before `listen`: the socket service attaches its sources to the thread's default
    // context, and only this one is run by the loop.
    g_main_context_push_thread_default(impl.context.get());
    bool answered = false;
    bool ready = false;
    catch_panic([&] {
        auto port = listen(impl);
        ready = port.has_value();
        answered = true;
        listening.set_value(std::move(port));
    });
    // Reached when `listen` panicked before giving a result; without this value `start` would wait
    // forever.
    if (!answered)
        listening.set_value(fail("could not start the loopback server"));
    if (ready)
        g_main_loop_run(impl.loop.get());
    // A failed `listen` also comes through here, possibly before the server was created, hence the
    // null checks. Both objects are released on the thread that used them.
    if (impl.service) {
        g_socket_service_stop(impl.service.get());
        g_socket_listener_close(G_SOCKET_LISTENER(impl.service.get()));
    }
    if (impl.server)
        soup_server_disconnect(impl.server.get());
    impl.server.reset();
    impl.service.reset();
    g_main_context_pop_thread_default(impl.context.get());
}

}  // namespace

Result<std::unique_ptr<LoopbackServer>> LoopbackServer::start(Handler handler, LoopbackLimits limits)
{
    std::unique_ptr<LoopbackServer> server(new LoopbackServer());
    server->m_impl = std::make_unique<Impl>();
    auto& impl = *server->m_impl;
    impl.handler = std::move(handler);
    impl.limits = limits;
    impl.context.reset(g_main_context_new());
    impl.loop.reset(g_main_loop_new(impl.context.get(), FALSE));

    std::promise<Result<std::uint16_t>> listening;
    auto started = listening.get_future();
    try {
        // `impl` lives on the heap, so the reference stays good when the owning pointer is
        // returned to the caller.
        impl.thread = std::thread([&impl, &listening] { serve(impl, listening); });
    } catch (const std::system_error&) {
        panic(kSpawnFailed);
    }
    auto port = started.get();
    if (!port) {
        // After a failure the loop never runs, so the thread ends by itself. Once it is joined,
        // the destructor finds nothing to stop.
        impl.thread.join();
        return fail(port.error());
    }
    server->m_port = *port;
    return server;
}

// Must not run on the server's own thread, for instance from within the handler, because it joins
// that thread.
LoopbackServer::~LoopbackServer()
{
    if (!m_impl || !m_impl->thread.joinable())
        return;
    // An idle source runs only inside the loop, so a stop that comes before the loop has started
    // is not lost.
    GSource* stop = g_idle_source_new();
    g_source_set_callback(
        stop,
        [](gpointer loop) -> gboolean {
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
        },
        m_impl->loop.get(), nullptr);
    // If the loop has already ended, this source never runs and the join below just collects the
    // finished thread.
    g_source_attach(stop, m_impl->context.get());
    g_source_unref(stop);
    m_impl->thread.join();
}

}  // namespace pelmora::auth
