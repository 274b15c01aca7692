#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "asset_serving.hpp"
#include "bridge.hpp"
#include "core/panic.hpp"
#include "wkg.app.hpp"
#include "wkg.web_memory.hpp"

namespace pelmora::shell::gtk {
namespace {

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool is_app_url(std::string_view url) { return starts_with(url, std::string(kAppOrigin) + "/"); }

// Keeps the main frame on the app origin; links elsewhere are opened by the opener plug-in, never
// inside the window.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer)
{
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
        return FALSE;
    auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    std::string_view url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    // Frames of the page may also show blob: documents and about:blank.
    if (is_app_url(url) || starts_with(url, "blob:app://localhost/") || url == "about:blank" || url == "about:srcdoc")
        return FALSE;
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

gboolean on_script_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer data)
{
    auto& app = *static_cast<GtkApp*>(data);
    app.on_script_message(app.main_view(), value, reply);
    return TRUE;
}

void on_scheme_request(WebKitURISchemeRequest* request, gpointer data) { static_cast<GtkApp*>(data)->serve_scheme_request(request); }

WebKitWebView* on_automation_create_web_view(WebKitAutomationSession*, gpointer data) { return static_cast<GtkApp*>(data)->main_view(); }

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data)
{
    std::unique_ptr<WebKitApplicationInfo, decltype(&webkit_application_info_unref)> info(webkit_application_info_new(), webkit_application_info_unref);
    webkit_application_info_set_name(info.get(), "pelmora");
    webkit_automation_session_set_application_info(session, info.get());
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_web_view), data);
}

// WebDriver ends its session by closing the browsing context: the application ends with it.
void on_automation_close(WebKitWebView*, gpointer data) { static_cast<GtkApp*>(data)->exit(0); }

// A web process that ends (a crash, the system's memory pressure) leaves the window with a dead
// page: the application page is loaded again, with a mark in its address that lets the page tell
// the user what happened.
void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer)
{
    auto line = fmt::format("Web process ended ({}); loading the application page again\n",
        reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT   ? "memory limit"
            : reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API ? "ended by the application"
                                                             : "crashed");
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    auto url = fmt::format("{}/?{}", kAppOrigin, kWebProcessEndedMark);
    webkit_web_view_load_uri(view, url.c_str());
}

// Closing the main window ends the application; the windows are destroyed with it.
gboolean on_close_request(GtkWindow*, gpointer data)
{
    static_cast<GtkApp*>(data)->exit(0);
    return TRUE;
}

}  // namespace

Result<void> GtkApp::create_web_context()
{
    auto data = TRY(m_paths.app_data());
    // Persistent folders, so local storage and IndexedDB survive a restart. Builder::build made
    // sure that none of them is a file.
    auto data_dir = (data / "webkit" / "data").string();
    auto cache_dir = (data / "webkit" / "cache").string();
    m_network_session.reset(webkit_network_session_new(data_dir.c_str(), cache_dir.c_str()));

    auto pressure = web_process_memory_pressure();
    m_web_context.reset(WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "memory-pressure-settings", pressure.get(), nullptr)));
    auto* security = webkit_web_context_get_security_manager(m_web_context.get());
    webkit_security_manager_register_uri_scheme_as_secure(security, "app");
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "app");
    webkit_web_context_register_uri_scheme(m_web_context.get(), "app", on_scheme_request, this, nullptr);
    if (m_automation) {
        webkit_web_context_set_automation_allowed(m_web_context.get(), TRUE);
        g_signal_connect(m_web_context.get(), "automation-started", G_CALLBACK(on_automation_started), this);
    }

    m_content_manager.reset(webkit_user_content_manager_new());
    webkit_user_content_manager_register_script_message_handler_with_reply(m_content_manager.get(), "ipc", nullptr);
    g_signal_connect(m_content_manager.get(), "script-message-with-reply-received::ipc", G_CALLBACK(gtk::on_script_message), this);
    auto source = bridge_script(m_token, m_file_server->base());
    user_script_ptr script(
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
    webkit_user_content_manager_add_script(m_content_manager.get(), script.get());
    return {};
}

Result<void> GtkApp::create_window(const WindowConfig& config)
{
    ShellWindow window;
    window.label = config.label;
    window.window = g_object_ref_ptr(GTK_WINDOW(gtk_window_new()));
    gtk_window_set_title(window.window.get(), config.title.c_str());
    gtk_window_set_default_size(window.window.get(), config.width, config.height);
    gtk_window_set_resizable(window.window.get(), config.resizable);
    gtk_window_set_decorated(window.window.get(), config.decorations);
    if (config.min_width > 0 || config.min_height > 0)
        gtk_widget_set_size_request(GTK_WIDGET(window.window.get()), config.min_width, config.min_height);

    window.view
        = g_object_ref_ptr(WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", m_web_context.get(), "network-session", m_network_session.get(),
            "user-content-manager", m_content_manager.get(), "is-controlled-by-automation", m_automation && config.label == "main" ? TRUE : FALSE, nullptr)));
    auto* settings = webkit_web_view_get_settings(window.view.get());
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_media_playback_requires_user_gesture(settings, FALSE);
    g_signal_connect(window.view.get(), "decide-policy", G_CALLBACK(on_decide_policy), this);
    gtk_window_set_child(window.window.get(), GTK_WIDGET(window.view.get()));
    if (config.label == "main") {
        g_signal_connect(window.window.get(), "close-request", G_CALLBACK(on_close_request), this);
        g_signal_connect(window.view.get(), "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);
        if (m_automation)
            g_signal_connect(window.view.get(), "close", G_CALLBACK(on_automation_close), this);
    }

    // "index.html" is the page served at the root: a single-page router reads the address as its
    // route, and "/index.html" is none of its routes.
    auto page = config.url == "index.html" ? std::string() : config.url;
    auto url = fmt::format("{}/{}", kAppOrigin, page);
    webkit_web_view_load_uri(window.view.get(), url.c_str());
    if (config.visible)
        gtk_window_present(window.window.get());
    m_windows.push_back(std::move(window));
    return {};
}

void GtkApp::on_script_message(WebKitWebView* view, JSCValue* value, WebKitScriptMessageReply* raw_reply)
{
    // The reply and the script context its answer is made in belong to the web view. The responder
    // may be dropped on a worker thread after the answer already ran, and releasing a script
    // context anywhere but the main thread breaks the script engine's heap.
    struct PendingReply {
        reply_ptr reply;
        g_object_ptr<JSCContext> context;
    };
    auto pending = share_from_main(std::make_unique<PendingReply>(PendingReply { reply_ptr(webkit_script_message_reply_ref(raw_reply)),
        g_object_ptr<JSCContext>(static_cast<JSCContext*>(g_object_ref(jsc_value_get_context(value)))) }));
    // May run on any thread, and after the call's page is gone: it reaches nothing of the app.
    auto answer = [pending](const Result<std::string>& result) {
        run_on_main_thread([pending, text = bridge_reply(result)] {
            g_object_ptr<JSCValue> value(jsc_value_new_string(pending->context.get(), text.c_str()));
            webkit_script_message_reply_return_value(pending->reply.get(), value.get());
        });
    };

    // The page script posts JSON text; anything else that posts an object is read the same way.
    g_char_ptr text;
    if (jsc_value_is_string(value))
        text.reset(jsc_value_to_string(value));
    else if (jsc_value_is_object(value))
        text.reset(jsc_value_to_json(value, 0));
    auto call = text ? parse_bridge_text(text.get(), m_token) : Result<BridgeCall>(fail(std::string(kMessageNotAnObject)));
    if (!call)
        return answer(tl::make_unexpected(call.error()));

    Invoke invoke;
    invoke.command = std::move(call->command);
    invoke.args = std::move(call->args);
    if (call->bytes_base64) {
        gsize size = 0;
        g_char_ptr bytes(reinterpret_cast<gchar*>(g_base64_decode(call->bytes_base64->c_str(), &size)));
        invoke.bytes_payload = std::string(bytes.get(), size);
    }
    invoke.window_label = "main";
    invoke.webview_label = "main";
    const char* uri = view ? webkit_web_view_get_uri(view) : nullptr;
    invoke.from_local_origin = uri && is_app_url(uri);
    invoke.from_main_frame = call->from_bridge_script;
    invoke.responder = Responder::with_text_sink(std::move(answer));
    dispatch(std::move(invoke));
}

void GtkApp::serve_scheme_request(WebKitURISchemeRequest* request)
{
    std::string_view uri = webkit_uri_scheme_request_get_uri(request);
    AssetResponse response { 404, "text/plain", "Not Found", std::nullopt };
    if (is_app_url(uri) && m_context.assets) {
        g_char_ptr path(g_uri_unescape_string(webkit_uri_scheme_request_get_path(request), nullptr));
        if (path)
            response = serve_asset(*m_context.assets, path.get(), m_context.config.csp, m_file_server->origin());
    }

    g_bytes_ptr bytes(g_bytes_new(response.body.data(), response.body.size()));
    g_object_ptr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
    g_object_ptr<WebKitURISchemeResponse> answer(webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(response.body.size())));
    webkit_uri_scheme_response_set_status(answer.get(), response.status, nullptr);
    auto content_type = response.mime_type;
    if (starts_with(content_type, "text/") || content_type == "application/json")
        content_type += "; charset=utf-8";
    webkit_uri_scheme_response_set_content_type(answer.get(), content_type.c_str());
    auto* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_replace(headers, "Content-Type", content_type.c_str());
    if (response.csp)
        soup_message_headers_replace(headers, "Content-Security-Policy", response.csp->c_str());
    // The response takes the headers.
    webkit_uri_scheme_response_set_http_headers(answer.get(), headers);
    webkit_uri_scheme_request_finish_with_response(request, answer.get());
}

}  // namespace pelmora::shell::gtk
