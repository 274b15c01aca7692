#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include "app_handle.hpp"
#include "builder.hpp"
#include "event_hub.hpp"
#include "gtk.file_server.hpp"
#include "gtk.utils.hpp"
#include "router.hpp"
#include "startup_gate.hpp"

namespace pelmora::shell::gtk {

struct WebKitScriptMessageReplyUnref {
    void operator()(WebKitScriptMessageReply* reply) const { webkit_script_message_reply_unref(reply); }
};
struct WebKitUserScriptUnref {
    void operator()(WebKitUserScript* script) const { webkit_user_script_unref(script); }
};
using reply_ptr = std::unique_ptr<WebKitScriptMessageReply, WebKitScriptMessageReplyUnref>;
using user_script_ptr = std::unique_ptr<WebKitUserScript, WebKitUserScriptUnref>;

inline constexpr std::string_view kAppOrigin = "app://localhost";
// The query of the application page when it was loaded again after its web process ended.
inline constexpr std::string_view kWebProcessEndedMark = "webProcessEnded=1";

// Queues `work` on the main loop (from any thread, in order of calls).
void invoke_on_main(std::function<void()> work);
// Runs `work` at once on the main thread, else queues it there.
void run_on_main_thread(std::function<void()> work);

// Shares an object of the main thread (toolkit and script-engine objects, which must be released
// there) with work on other threads: whichever thread drops the last share, the object is
// destroyed on the main thread.
template <class T> std::shared_ptr<T> share_from_main(std::unique_ptr<T> object)
{
    return std::shared_ptr<T>(object.release(), [](T* done) { run_on_main_thread([done] { delete done; }); });
}

struct ShellWindow {
    std::string label;
    g_object_ptr<GtkWindow> window;
    g_object_ptr<WebKitWebView> view;
};

// The running application on GTK and WebKitGTK: owns the main loop, the windows, the web
// context and the bridge, and is the AppHandle of plug-ins and commands.
class GtkApp final : public App, public AppHandle {
public:
    GtkApp(AppContext context, std::vector<std::string> argv, Builder& builder);
    ~GtkApp() override;

    // Start-up up to the windows: plug-in set-up steps, the local-file server, the web context
    // and the configured windows. A plug-in that asks to exit ends the start here.
    Result<void> start();
    int run() override;

    const AppContext& context() const override { return m_context; }
    const Paths& paths() const override { return m_paths; }
    StateRegistry& state() override { return *m_state; }
    Runtime& runtime() override { return *m_runtime; }
    void emit(std::string_view event, Json payload) override;
    void send_to_channel(std::uint64_t channel, Json message) override;
    void run_on_main(std::function<void()> work) override;
    Result<void> add_plugin(Plugin plugin) override;
    void grant_picked_path(const std::filesystem::path& path) override;
    bool is_picked_path(const std::filesystem::path& canonical) const override;
    const std::vector<std::string>& arguments() const override { return m_argv; }
    void exit(int code) override;
    void restart() override;

    // Bridge entry points (wkg.web_view.cpp), main thread.
    void on_script_message(WebKitWebView* view, JSCValue* value, WebKitScriptMessageReply* reply);
    void serve_scheme_request(WebKitURISchemeRequest* request);
    WebKitWebView* main_view() const;

private:
    Result<void> create_web_context();
    Result<void> create_window(const WindowConfig& config);
    void dispatch(Invoke invoke);
    void evaluate(std::string script);

    AppContext m_context;
    std::vector<std::string> m_argv;
    Paths m_paths;
    std::shared_ptr<StateRegistry> m_state;
    std::shared_ptr<EventHub> m_events;
    Router m_router;
    SetupHook m_setup;
    bool m_automation = false;

    std::string m_token;
    std::unique_ptr<LocalFileServer> m_file_server;
    g_object_ptr<WebKitWebContext> m_web_context;
    g_object_ptr<WebKitNetworkSession> m_network_session;
    g_object_ptr<WebKitUserContentManager> m_content_manager;
    std::vector<ShellWindow> m_windows;
    g_main_loop_ptr m_loop;

    // Calls that arrive before the start-up hook has returned wait here.
    StartupGate m_gate;

    mutable std::mutex m_picked_mutex;
    std::set<std::filesystem::path> m_picked;

    std::atomic<bool> m_exit_requested { false };
    std::atomic<int> m_exit_code { 0 };

    // Last: the workers stop before anything they may reach is destroyed.
    std::unique_ptr<Runtime> m_runtime;
};

}  // namespace pelmora::shell::gtk
