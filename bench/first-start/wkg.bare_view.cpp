/*
 * Shows a fixed HTML page in a WebKit view inside a plain GTK window, then blocks in a GLib main
 * loop. Both functions share the loop's pointer, so that a callback run by the loop can end it.
 */
#include "bare_view.hpp"

#include <gtk/gtk.h>
#include <webkit/webkit.h>

namespace pelmora::bench {
namespace {

constexpr const char* kPage = "<!doctype html><html><head><meta charset=\"utf-8\"><title>Bare</title></head>"
                              "<body style=\"margin:0;background:#ffffff;color:#242430;font:16px system-ui\"><p>First paint</p></body></html>";

GMainLoop* s_loop = nullptr;

}  // namespace

void run_bare_view()
{
    gtk_init();
    // The window and the view belong to GTK's list of toplevels until the process ends.
    auto* window = GTK_WINDOW(gtk_window_new());
    gtk_window_set_default_size(window, 1024, 768);
    auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_window_set_child(window, GTK_WIDGET(view));
    webkit_web_view_load_html(view, kPage, "http://localhost/");
    gtk_window_present(window);
    s_loop = g_main_loop_new(nullptr, FALSE);
    g_main_loop_run(s_loop);
}

void quit_bare_view()
{
    // The pointer is null until the loop has been made, so an earlier call does nothing.
    if (s_loop)
        g_main_loop_quit(s_loop);
}

}  // namespace pelmora::bench
