/*
 * Runs a small HTTP server on its own thread and main context and hands out local files. start()
 * fills the shared Impl, launches the thread and waits until it reports an origin or an error.
 * Requests then pass through handle(), which checks origin, method and path in that order before
 * mapping the file. The destructor stops the loop and joins the thread, so Impl outlives its use
 * there.
 */
#include "gtk.file_server.hpp"

#include <future>

#include <libsoup/soup.h>

#include "asset_serving.hpp"
#include "bridge.hpp"
#include "core/panic.hpp"

namespace pelmora::shell::gtk {

// The scope, the picked check, the origin and the prefix are set before the thread begins and then
// read there without a lock, so they must not change while the server runs. The server object
// belongs to the thread alone.
struct LocalFileServer::Impl {
    AssetScope scope;
    Picked picked;
    std::string app_origin;
    std::string prefix;
    g_main_context_ptr context;
    g_main_loop_ptr loop;
    g_object_ptr<SoupServer> server;
};

namespace {

void answer_status(SoupServerMessage* message, unsigned status)
{
    soup_server_message_set_status(message, status, nullptr);
    soup_server_message_set_response(message, "text/plain", SOUP_MEMORY_STATIC, "", 0);
}

void handle(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer data)
{
    auto& impl = *static_cast<LocalFileServer::Impl*>(data);
    auto* request_headers = soup_server_message_get_request_headers(message);
    auto* response_headers = soup_server_message_get_response_headers(message);

    // Pages of any other origin may not read local files, not even with the URL in hand.
    const char* origin = soup_message_headers_get_one(request_headers, "Origin");
    if (origin && impl.app_origin != origin)
        return answer_status(message, SOUP_STATUS_FORBIDDEN);
    // Set before the method and path checks, so that refusals further down carry these headers
    // too.
    if (origin) {
        soup_message_headers_replace(response_headers, "Access-Control-Allow-Origin", origin);
        soup_message_headers_replace(response_headers, "Vary", "Origin");
    }

    std::string_view method = soup_server_message_get_method(message);
    if (method == "OPTIONS") {
        soup_message_headers_replace(response_headers, "Access-Control-Allow-Methods", "GET, HEAD");
        soup_message_headers_replace(response_headers, "Access-Control-Allow-Headers", "Range");
        return answer_status(message, SOUP_STATUS_NO_CONTENT);
    }
    if (method != "GET" && method != "HEAD")
        return answer_status(message, SOUP_STATUS_METHOD_NOT_ALLOWED);

    // The raw path, still percent-encoded: segments are decoded and checked one by one.
    const char* path = g_uri_get_path(soup_server_message_get_uri(message));
    auto resolved = resolve_file_request(path ? path : "", impl.prefix, impl.scope, impl.picked);
    if (auto* refusal = std::get_if<FileRefusal>(&resolved))
        return answer_status(message, *refusal == FileRefusal::Forbidden ? SOUP_STATUS_FORBIDDEN : SOUP_STATUS_NOT_FOUND);

    const auto& file = std::get<std::filesystem::path>(resolved);
    g_error_ptr error;
    // A file that vanished after the path check ends as 404. The response body keeps the bytes,
    // and they keep the mapping, after both handles here are gone.
    g_mapped_file_ptr mapped(g_mapped_file_new(file.c_str(), FALSE, out(error)));
    if (!mapped)
        return answer_status(message, SOUP_STATUS_NOT_FOUND);
    // The file is mapped, not read: libsoup writes from the mapping and answers Range requests
    // (206) from the complete body itself.
    g_bytes_ptr bytes(g_mapped_file_get_bytes(mapped.get()));
    soup_server_message_set_status(message, SOUP_STATUS_OK, nullptr);
    soup_message_headers_replace(response_headers, "Content-Type", std::string(mime_type_for(file.string())).c_str());
    soup_message_headers_replace(response_headers, "Accept-Ranges", "bytes");
    soup_message_headers_replace(response_headers, "Cache-Control", "no-store");
    soup_message_body_append_bytes(soup_server_message_get_response_body(message), bytes.get());
}

}  // namespace

Result<std::unique_ptr<LocalFileServer>> LocalFileServer::start(AssetScope scope, Picked picked, std::string app_origin)
{
    std::unique_ptr<LocalFileServer> server(new LocalFileServer());
    server->m_prefix = random_token(16);
    server->m_impl = std::make_unique<Impl>();
    auto& impl = *server->m_impl;
    impl.scope = std::move(scope);
    impl.picked = std::move(picked);
    impl.app_origin = std::move(app_origin);
    impl.prefix = server->m_prefix;
    impl.context.reset(g_main_context_new());
    impl.loop.reset(g_main_loop_new(impl.context.get(), FALSE));

    // The thread uses this promise by reference, which works because start() does not go on until
    // the answer is there.
    std::promise<Result<std::string>> listening;
    auto started = listening.get_future();
    server->m_thread = std::thread([&impl, &listening] {
        g_main_context_push_thread_default(impl.context.get());
        bool ready = false;
        bool answered = false;
        catch_panic([&] {
            impl.server.reset(static_cast<SoupServer*>(g_object_new(SOUP_TYPE_SERVER, "server-header", "pelmora", nullptr)));
            soup_server_add_handler(impl.server.get(), nullptr, handle, &impl, nullptr);
            g_error_ptr error;
            // Port 0 lets the system choose, so the real port is read back from the server's URI
            // afterwards. The temporary from out() stores the error at the end of the condition,
            // so it is already filled inside the branch.
            if (!soup_server_listen_local(impl.server.get(), 0, SOUP_SERVER_LISTEN_IPV4_ONLY, out(error))) {
                answered = true;
                listening.set_value(fail(std::string("Failed to start the local file server: ") + (error ? error->message : "unknown error")));
                return;
            }
            std::unique_ptr<GSList, void (*)(GSList*)> uris(
                soup_server_get_uris(impl.server.get()), [](GSList* list) { g_slist_free_full(list, reinterpret_cast<GDestroyNotify>(g_uri_unref)); });
            int port = uris ? g_uri_get_port(static_cast<GUri*>(uris->data)) : 0;
            answered = true;
            listening.set_value("http://127.0.0.1:" + std::to_string(port));
            ready = true;
        });
        // Without this answer start() would wait forever when the block above ends early.
        if (!answered)
            listening.set_value(fail("Failed to start the local file server"));
        if (ready)
            g_main_loop_run(impl.loop.get());
        // Released on the thread that created it, while its context is still the thread default.
        impl.server.reset();
        g_main_context_pop_thread_default(impl.context.get());
    });
    auto origin = started.get();
    // After a failure `ready` is still false, so the thread ends without entering the loop and the
    // join returns.
    if (!origin) {
        server->m_thread.join();
        return tl::make_unexpected(origin.error());
    }
    server->m_origin = *origin;
    return server;
}

LocalFileServer::~LocalFileServer()
{
    if (m_impl && m_impl->loop) {
        // The quit is queued on the loop's own context instead of called directly: a quit that
        // came before g_main_loop_run would be lost, whereas a queued one runs once the loop
        // turns.
        g_main_context_invoke(
            m_impl->context.get(),
            [](gpointer loop) -> gboolean {
                g_main_loop_quit(static_cast<GMainLoop*>(loop));
                return G_SOURCE_REMOVE;
            },
            m_impl->loop.get());
    }
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace pelmora::shell::gtk
