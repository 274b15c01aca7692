/*
 * Puts the same question to a page on a GLib timer until it gets an answer, and works out when the
 * process started. A tick either ends the poll at its deadline or sends the script to the first
 * web view, whose reply reaches `on_answer` later. Both callbacks share one Poll, whose flags keep
 * questions from overlapping and let `done` run only once. The polling needs a running main loop.
 */
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include "page_probe.hpp"
#include "shell/gtk.utils.hpp"

namespace pelmora::bench {
namespace {

using namespace shell::gtk;

struct Poll {
    std::string script;
    unsigned interval_ms;
    std::chrono::steady_clock::time_point deadline;
    std::function<void(const std::string&)> done;
    bool asking = false;
    bool finished = false;
};

// The pointer is borrowed from the window. Only a view that is a window's direct child is found;
// otherwise the result is null.
WebKitWebView* first_web_view()
{
    auto windows = g_object_ref_ptr(gtk_window_get_toplevels());
    for (guint i = 0; i < g_list_model_get_n_items(windows.get()); ++i) {
        g_object_ptr<GtkWindow> window(static_cast<GtkWindow*>(g_list_model_get_item(windows.get(), i)));
        if (auto* child = gtk_window_get_child(window.get()); child && WEBKIT_IS_WEB_VIEW(child))
            return WEBKIT_WEB_VIEW(child);
    }
    return nullptr;
}

void finish(Poll* poll, const std::string& answer)
{
    // Set before the call, so that nothing reached from within `done` can finish the poll again.
    poll->finished = true;
    poll->done(answer);
}

void on_answer(GObject* view, GAsyncResult* result, gpointer data)
{
    auto* poll = static_cast<Poll*>(data);
    // Cleared before the early return, so that a null or failed answer still lets the next tick
    // ask again.
    poll->asking = false;
    g_error_ptr error;
    g_object_ptr<JSCValue> value(webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, out(error)));
    if (poll->finished || !value || jsc_value_is_null(value.get()) || jsc_value_is_undefined(value.get()))
        return;
    g_char_ptr json(jsc_value_to_json(value.get(), 0));
    if (json)
        finish(poll, json.get());
}

gboolean on_tick(gpointer data)
{
    auto* poll = static_cast<Poll*>(data);
    if (poll->finished)
        return G_SOURCE_REMOVE;
    if (std::chrono::steady_clock::now() > poll->deadline) {
        finish(poll, R"({"error":"the page did not answer in time"})");
        return G_SOURCE_REMOVE;
    }
    // One question at a time: a busy page would otherwise collect a queue of them.
    if (auto* view = first_web_view(); view && !poll->asking) {
        poll->asking = true;
        webkit_web_view_call_async_javascript_function(view, poll->script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, on_answer, poll);
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace

double process_start_epoch_ms()
{
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the command name, which may itself hold spaces; the start time is the 22nd
    // field of the whole line, the 20th after the name.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 20; ++i)
        fields >> field;
    // At 100 ticks a second, a field of 123456 becomes 1234560 ms after boot.
    double start_after_boot_ms = std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec boot {}, real {};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    clock_gettime(CLOCK_REALTIME, &real);
    double now_after_boot_ms = static_cast<double>(boot.tv_sec) * 1000.0 + static_cast<double>(boot.tv_nsec) / 1e6;
    double now_epoch_ms = static_cast<double>(real.tv_sec) * 1000.0 + static_cast<double>(real.tv_nsec) / 1e6;
    // A process started 5000 ms after boot and asked at 5300 ms is 300 ms old, so its start is the
    // wall clock less 300 ms.
    return now_epoch_ms - (now_after_boot_ms - start_after_boot_ms);
}

void poll_page(std::string script, unsigned interval_ms, unsigned limit_ms, std::function<void(const std::string&)> done)
{
    // Lives as long as the process.
    auto* poll = new Poll { std::move(script), interval_ms, std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms), std::move(done) };
    g_timeout_add(interval_ms, on_tick, poll);
}

}  // namespace pelmora::bench
