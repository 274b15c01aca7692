// The floor under the application's memory: a window of the application's size holding a web view
// of WebKit's defaults, walked through the same screens as the application. Each line read from
// standard input names a screen; the view loads a small static page of that name and answers
// "shown <name>" on standard output once the page has loaded. A line "url <address>" loads that
// address instead (the application's own interface, served by the bench) and answers "shown url".
// The program ends with its input.
#include <cstdio>
#include <string>

#include <gtk/gtk.h>
#include <webkit/webkit.h>

namespace {

struct Walk {
    WebKitWebView* view = nullptr;
    GMainLoop* loop = nullptr;
    std::string pending;
};

std::string page_for(const std::string& screen)
{
    // The screen's name is the bench's own word ([a-z-]+), so it needs no escaping.
    return "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + screen
        + "</title></head><body style=\"margin:0;background:#ffffff;color:#242430;font:16px system-ui\"><h1>" + screen
        + "</h1><p>A static page standing for the application's screen.</p></body></html>";
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data)
{
    auto* walk = static_cast<Walk*>(data);
    if (event != WEBKIT_LOAD_FINISHED || walk->pending.empty())
        return;
    std::printf("shown %s\n", walk->pending.c_str());
    std::fflush(stdout);
    walk->pending.clear();
}

gboolean on_input(GIOChannel* channel, GIOCondition, gpointer data)
{
    auto* walk = static_cast<Walk*>(data);
    gchar* line = nullptr;
    gsize length = 0;
    const GIOStatus status = g_io_channel_read_line(channel, &line, &length, nullptr, nullptr);
    if (status == G_IO_STATUS_EOF || status == G_IO_STATUS_ERROR) {
        g_free(line);
        g_main_loop_quit(walk->loop);
        return G_SOURCE_REMOVE;
    }
    std::string screen = line ? std::string(line, length) : std::string();
    g_free(line);
    while (!screen.empty() && (screen.back() == '\n' || screen.back() == '\r'))
        screen.pop_back();
    if (screen.empty())
        return G_SOURCE_CONTINUE;
    walk->pending = screen;
    if (screen.rfind("url ", 0) == 0) {
        walk->pending = "url";
        webkit_web_view_load_uri(walk->view, screen.substr(4).c_str());
        return G_SOURCE_CONTINUE;
    }
    webkit_web_view_load_html(walk->view, page_for(screen).c_str(), ("http://localhost/" + screen).c_str());
    return G_SOURCE_CONTINUE;
}

}  // namespace

int main()
{
    gtk_init();
    Walk walk;
    // The window and the view belong to GTK's list of toplevels until the process ends.
    auto* window = GTK_WINDOW(gtk_window_new());
    gtk_window_set_default_size(window, 1024, 768);
    walk.view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_window_set_child(window, GTK_WIDGET(walk.view));
    g_signal_connect(walk.view, "load-changed", G_CALLBACK(on_load_changed), &walk);
    gtk_window_present(window);

    GIOChannel* input = g_io_channel_unix_new(0);
    g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), on_input, &walk);
    walk.loop = g_main_loop_new(nullptr, FALSE);
    g_main_loop_run(walk.loop);
    g_main_loop_unref(walk.loop);
    g_io_channel_unref(input);
    return 0;
}
