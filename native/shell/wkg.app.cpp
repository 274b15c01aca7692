/*
 * Brings the GTK application up, runs it and takes it down. Builder::build checks the folders,
 * initialises GTK, constructs GtkApp and calls start(), which creates the web context and the
 * windows; run() then calls the set-up hook, opens the gate for page calls and enters the main
 * loop. Page calls reach the router through that gate, while scripts for the page are evaluated in
 * the window labelled "main". exit() records a code and a flag besides quitting the loop, because
 * it can be called before the loop runs.
 */
#include "wkg.app.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "bridge.hpp"
#include "core/panic.hpp"
#include "start_folders.hpp"
#include "wkg.web_memory.hpp"

namespace pelmora::shell {

namespace gtk {
namespace {

constexpr std::string_view kAutomationFlag = "--automation";

}  // namespace

// The GLib callback takes a single pointer, so the work moves to the heap and the last lambda
// deletes it once GLib is done with it. G_SOURCE_REMOVE limits it to one run.
void invoke_on_main(std::function<void()> work)
{
    auto* heap = new std::function<void()>(std::move(work));
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            catch_panic(*static_cast<std::function<void()>*>(data));
            return G_SOURCE_REMOVE;
        },
        heap, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

void run_on_main_thread(std::function<void()> work)
{
    if (g_main_context_is_owner(g_main_context_default())) {
        catch_panic(work);
        return;
    }
    invoke_on_main(std::move(work));
}

// m_context is declared first and takes over `context`, so the identifier is read from m_context
// and not from the moved-from parameter.
GtkApp::GtkApp(AppContext context, std::vector<std::string> argv, Builder& builder)
    : m_context(std::move(context))
    , m_argv(std::move(argv))
    , m_paths(Paths::from_environment(m_context.config.identifier))
    , m_state(builder.state())
    , m_setup(builder.setup_hook())
    , m_token(random_token(24))
    , m_gate([this](Invoke invoke) { catch_panic([&] { m_router.dispatch(std::move(invoke), *this); }); })
    , m_runtime(std::make_unique<Runtime>())
{
    // Skips the program name; min() keeps the starting point valid for an empty list. The whole
    // argument must match, so --automation=1 does not count.
    m_automation = std::find(m_argv.begin() + std::min<std::size_t>(1, m_argv.size()), m_argv.end(), kAutomationFlag) != m_argv.end();
    m_state->manage(std::make_shared<EventHub>());
    // Read back from the registry because manage() leaves an EventHub that is already registered
    // in place, and that one must be used.
    m_events = m_state->try_get<EventHub>();
    for (auto& plugin : builder.plugins())
        m_router.add_plugin(std::move(plugin));
    m_router.set_commands(builder.commands());
    m_loop.reset(g_main_loop_new(nullptr, FALSE));
}

GtkApp::~GtkApp()
{
    // The workers stop first, so that none still reaches for a window while the windows are
    // destroyed.
    m_runtime->stop();
    for (auto& window : m_windows) {
        // GTK keeps its own reference to a toplevel window, so dropping ours alone would not close
        // it.
        if (window.window)
            gtk_window_destroy(window.window.get());
    }
}

Result<void> GtkApp::start()
{
    // Set-up steps run before any window exists: a second instance ends here.
    TRY(m_router.setup_plugins(*this));
    if (m_exit_requested)
        return {};

    AssetScope scope;
    if (m_context.config.asset_protocol_enabled)
        scope = AssetScope::resolve(m_context.config.asset_scope, m_paths);
    auto server = LocalFileServer::start(
        std::move(scope), [this](const std::filesystem::path& path) { return is_picked_path(path); }, std::string(kAppOrigin));
    if (!server)
        return tl::make_unexpected(server.error());
    m_file_server = std::move(*server);

    TRY(create_web_context());
    for (const auto& window : m_context.config.windows) {
        TRY(create_window(window));
    }
    return {};
}

int GtkApp::run()
{
    if (m_exit_requested)
        return m_exit_code;
    if (m_setup) {
        if (auto done = m_setup(*this); !done)
            panic(fmt::format("Failed to setup app: {}", done.error()));
    }
    m_gate.open();
    // The hook or a call released by the gate may have asked to exit. Quitting a loop that is not
    // yet running does not stop a later run, so the flag is read again here.
    if (!m_exit_requested)
        g_main_loop_run(m_loop.get());
    return m_exit_code;
}

void GtkApp::dispatch(Invoke invoke) { m_gate.submit(std::move(invoke)); }

void GtkApp::emit(std::string_view event, Json payload) { m_events->emit(event, payload, *this); }

void GtkApp::send_to_channel(std::uint64_t channel, Json message) { evaluate(callback_script(channel, message)); }

void GtkApp::evaluate(std::string script)
{
    // Every call goes through the queue of the main loop, so messages of one thread arrive in
    // the order they were sent.
    invoke_on_main([this, script = std::move(script)] {
        // The view is looked up when the work runs; without a main window the script is dropped.
        if (auto* view = main_view())
            webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr, nullptr, nullptr, nullptr);
    });
}

void GtkApp::run_on_main(std::function<void()> work) { run_on_main_thread(std::move(work)); }

Result<void> GtkApp::add_plugin(Plugin plugin)
{
    // Setup goes first, so a plug-in whose setup fails is not added to the router.
    if (plugin.setup) {
        TRY(plugin.setup(*this));
    }
    m_router.add_plugin(std::move(plugin));
    return {};
}

void GtkApp::grant_picked_path(const std::filesystem::path& path)
{
    std::error_code ec;
    // Brings the path to the form is_picked_path is asked about: if /a/link leads to /a/docs, then
    // /a/link/x is stored as /a/docs/x. When this fails, the path is stored as given.
    auto canonical = std::filesystem::weakly_canonical(path, ec);
    std::lock_guard lock(m_picked_mutex);
    m_picked.insert(ec ? path : canonical);
}

bool GtkApp::is_picked_path(const std::filesystem::path& canonical) const
{
    std::lock_guard lock(m_picked_mutex);
    return m_picked.count(canonical) != 0;
}

void GtkApp::exit(int code)
{
    // The code is stored before the flag, so a thread that sees the flag also sees the code.
    m_exit_code = code;
    m_exit_requested = true;
    invoke_on_main([this] { g_main_loop_quit(m_loop.get()); });
}

void GtkApp::restart()
{
    auto executable = m_paths.executable();
    std::vector<gchar*> argv;
    std::string program = executable ? executable->string() : (m_argv.empty() ? std::string() : m_argv.front());
    argv.push_back(program.data());
    for (std::size_t i = 1; i < m_argv.size(); ++i)
        argv.push_back(m_argv[i].data());
    // g_spawn_async finds the end of the arguments by this null. The other pointers borrow from
    // `program` and m_argv, which must stay unchanged until the spawn.
    argv.push_back(nullptr);
    g_error_ptr error;
    if (!g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, out(error)))
        g_warning("restart failed: %s", error ? error->message : "unknown error");
    exit(0);
}

WebKitWebView* GtkApp::main_view() const
{
    for (const auto& window : m_windows) {
        if (window.label == "main")
            return window.view.get();
    }
    return nullptr;
}

}  // namespace gtk

Result<std::unique_ptr<App>> Builder::build(AppContext context, std::vector<std::string> argv)
{
    install_terminate_handlers();
    // WebKit and the display stack abort without a word of ours when a folder they write to is a
    // file, so the folders are checked before either starts.
    if (auto blocked = first_non_folder(folders_needed_at_start(Paths::from_environment(context.config.identifier)))) {
        auto line = fmt::format(fmt::runtime(kNotAFolder), blocked->string());
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
        std::exit(1);
    }
    gtk::prefer_cpu_painting();
    if (!gtk_init_check())
        return fail("Failed to initialize GTK: no display");
    // Moves `context` away, so the folder check above has to read the identifier before this
    // point.
    auto app = std::make_unique<gtk::GtkApp>(std::move(context), std::move(argv), *this);
    TRY(app->start());
    return std::unique_ptr<App>(std::move(app));
}

}  // namespace pelmora::shell
