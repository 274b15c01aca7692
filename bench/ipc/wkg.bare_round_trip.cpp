/*
 * Echoes a page's script messages back as text and runs one script in that page after its load,
 * handing the result to a callback. The message handler is registered before the script can start,
 * because the script may post to it at once. The window and its web view must exist before the
 * call.
 */
#include "bare_round_trip.hpp"

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include "shell/gtk.utils.hpp"

namespace pelmora::bench {
namespace {

using namespace shell::gtk;

struct Run {
    std::string script;
    std::function<void(const std::string&)> done;
    bool started = false;
};

gboolean on_bare_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer)
{
    g_char_ptr json(jsc_value_to_json(value, 0));
    // When the value yields no JSON text, the answer is the word null, which the page can still
    // parse.
    g_object_ptr<JSCValue> answer(jsc_value_new_string(jsc_value_get_context(value), json ? json.get() : "null"));
    webkit_script_message_reply_return_value(reply, answer.get());
    return TRUE;
}

void on_finished(GObject* view, GAsyncResult* result, gpointer data)
{
    auto* run = static_cast<Run*>(data);
    g_error_ptr error;
    g_object_ptr<JSCValue> value(webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, out(error)));
    g_char_ptr json(value ? jsc_value_to_json(value.get(), 0) : nullptr);
    run->done(json ? json.get() : std::string("{\"error\":\"") + (error ? error->message : "no result") + "\"}");
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data)
{
    auto* run = static_cast<Run*>(data);
    if (event != WEBKIT_LOAD_FINISHED || run->started)
        return;
    // Set before the script is sent, so that a later load in the same view does not start it
    // again.
    run->started = true;
    webkit_web_view_call_async_javascript_function(view, run->script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, on_finished, run);
}

WebKitWebView* main_view()
{
    auto windows = g_object_ref_ptr(gtk_window_get_toplevels());
    for (guint i = 0; i < g_list_model_get_n_items(windows.get()); ++i) {
        g_object_ptr<GtkWindow> window(static_cast<GtkWindow*>(g_list_model_get_item(windows.get(), i)));
        if (auto* child = gtk_window_get_child(window.get()); child && WEBKIT_IS_WEB_VIEW(child))
            return WEBKIT_WEB_VIEW(child);
    }
    return nullptr;
}

}  // namespace

void start_round_trip_benchmark(const std::string& script, std::function<void(const std::string&)> done)
{
    auto* view = main_view();
    // In this case `done` runs before the function returns, not later from the main loop.
    if (!view)
        return done("{\"error\":\"no web view\"}");
    auto* manager = webkit_web_view_get_user_content_manager(view);
    webkit_user_content_manager_register_script_message_handler_with_reply(manager, "bare", nullptr);
    g_signal_connect(manager, "script-message-with-reply-received::bare", G_CALLBACK(on_bare_message), nullptr);
    // Lives as long as the process.
    auto* run = new Run { script, std::move(done) };
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), run);
    // A load that ended before the signal was connected sends no further event, so its end is
    // reported by hand.
    if (!webkit_web_view_is_loading(view))
        on_load_changed(view, WEBKIT_LOAD_FINISHED, run);
}

}  // namespace pelmora::bench
