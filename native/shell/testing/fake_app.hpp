/*
 * Lets tests run plug-ins and commands against an AppHandle that needs no window or main loop. A
 * test builds a FakeApp, fills its router, and uses call() to send an Invoke through that router
 * and block until the responder delivers the result. Events, channel messages and requests to exit
 * or restart are recorded instead of acted on, and read back through accessors. The events,
 * channel messages and picked paths share one mutex, since workers of the real runtime may write
 * them while the test reads.
 */
#pragma once

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "shell/app_handle.hpp"
#include "shell/command.hpp"
#include "shell/plugin.hpp"
#include "shell/router.hpp"

namespace pelmora::shell::fakes {

// An AppHandle without a display, for tests of plug-ins and commands: a real runtime, paths
// rooted in a given folder, and records of everything sent to the page.
class FakeApp : public AppHandle {
public:
    // Roots is filled by position, so these values must keep the order of its fields.
    explicit FakeApp(std::filesystem::path root, AppContext context = {})
        : m_context(std::move(context))
        , m_paths("com.tandivo.pelmora.test",
              Paths::Roots { root / "home", root / "data", root / "config", root / "cache", root / "state", root / "home" / "Downloads", root / "run",
                  root / "resources", root / "bin" / "pelmora" })
    {
    }

    const AppContext& context() const override { return m_context; }
    AppContext& mutable_context() { return m_context; }
    const Paths& paths() const override { return m_paths; }
    void set_paths(Paths paths) { m_paths = std::move(paths); }
    StateRegistry& state() override { return m_state; }
    Runtime& runtime() override { return m_runtime; }

    void emit(std::string_view event, Json payload) override
    {
        std::lock_guard lock(m_mutex);
        m_events.emplace_back(std::string(event), std::move(payload));
        m_changed.notify_all();
    }
    void send_to_channel(std::uint64_t channel, Json message) override
    {
        std::lock_guard lock(m_mutex);
        m_channel_messages.emplace_back(channel, std::move(message));
        m_changed.notify_all();
    }
    // Runs the work inline on the calling thread, so it has finished when this returns, even if
    // the caller is a runtime worker.
    void run_on_main(std::function<void()> work) override { work(); }
    // Hands the plug-in straight to the router; unlike GtkApp::add_plugin, it does not call
    // `setup` itself.
    Result<void> add_plugin(Plugin plugin) override
    {
        m_router.add_plugin(std::move(plugin));
        return {};
    }
    // Stores the path exactly as given: /a/../b granted here is not found when /b is asked for, so
    // tests must grant the canonical form.
    void grant_picked_path(const std::filesystem::path& path) override
    {
        std::lock_guard lock(m_mutex);
        m_picked.insert(path);
    }
    bool is_picked_path(const std::filesystem::path& canonical) const override
    {
        std::lock_guard lock(m_mutex);
        return m_picked.count(canonical) != 0;
    }
    const std::vector<std::string>& arguments() const override { return m_arguments; }
    void set_arguments(std::vector<std::string> args) { m_arguments = std::move(args); }
    // Notes the code and returns, so the caller carries on. Until then exit_code() is empty.
    void exit(int code) override { m_exit_code = code; }
    void restart() override { m_restarted = true; }

    // Returns a copy taken under the lock, so the test can go through it while more events arrive.
    std::vector<std::pair<std::string, Json>> events() const
    {
        std::lock_guard lock(m_mutex);
        return m_events;
    }
    std::vector<std::pair<std::uint64_t, Json>> channel_messages() const
    {
        std::lock_guard lock(m_mutex);
        return m_channel_messages;
    }

    Router& router() { return m_router; }
    std::optional<int> exit_code() const { return m_exit_code; }
    bool restarted() const { return m_restarted; }

    // Sends one call through the router as the main window's page would, and waits for its answer.
    Result<Json> call(std::string command, Json args = Json::object())
    {
        std::promise<Result<Json>> answer;
        auto future = answer.get_future();
        Invoke invoke;
        invoke.command = std::move(command);
        invoke.args = std::move(args);
        // The same label that grant() puts in its entries.
        invoke.window_label = "main";
        invoke.webview_label = "main";
        invoke.from_local_origin = true;
        invoke.from_main_frame = true;
        invoke.responder = Responder([&answer](Result<Json> r) { answer.set_value(std::move(r)); });
        m_router.dispatch(std::move(invoke), *this);
        // Waits without a time limit, so a command that never answers hangs the test.
        return future.get();
    }

private:
    AppContext m_context;
    Paths m_paths;
    StateRegistry m_state;
    Runtime m_runtime { 2, 2 };
    Router m_router;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<std::string, Json>> m_events;
    std::vector<std::pair<std::uint64_t, Json>> m_channel_messages;
    std::set<std::filesystem::path> m_picked;
    std::vector<std::string> m_arguments;
    std::optional<int> m_exit_code;
    bool m_restarted = false;
};

// A capability that grants the given command keys to the main window's local page.
inline Authority grant(std::initializer_list<std::string> keys)
{
    Authority authority;
    for (const auto& key : keys)
        authority.allowed[key].push_back(CommandEntry { true, {}, { "main" }, {}, std::nullopt });
    return authority;
}

// A FakeApp with the shell's default runtime sizes, for benchmarks (the tests' pool is smaller).
class FullRuntimeApp : public FakeApp {
public:
    using FakeApp::FakeApp;
    Runtime& runtime() override { return m_full_runtime; }

private:
    // hardware_concurrency() may answer 0 when the count is unknown; max() then gives 2, while 16
    // hardware threads give 16.
    Runtime m_full_runtime { std::max(2u, std::thread::hardware_concurrency()), 8 };
};

}  // namespace pelmora::shell::fakes
