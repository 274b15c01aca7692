#pragma once

// Display-free harness for the sign-in commands and everything that sends a backend request: a
// FakeApp whose router runs a command table as the application does, a fake clock whose
// waits cost no real time, a recording loopback backend admitted as the API origin, and an
// in-memory credential store.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include "auth/api_origin.hpp"
#include "auth/auth_state.hpp"
#include "auth/credential_store_memory.hpp"
#include "core/http/testing/loopback_server.hpp"
#include "core/http/url.hpp"
#include "shell/clock.hpp"
#include "shell/testing/fake_app.hpp"

namespace pelmora::auth::testing {

// Waits are recorded and advance the fake time at once; after `free_sleeps` of them, a wait parks
// until its task is cancelled.
class FakeClock : public shell::Clock {
public:
    explicit FakeClock(std::int64_t now)
        : m_now(now)
    {
    }

    std::int64_t now_ms() override
    {
        std::lock_guard lock(m_mutex);
        return m_now;
    }
    void set_now(std::int64_t now)
    {
        std::lock_guard lock(m_mutex);
        m_now = now;
    }
    // Runs inside each wait with its index (from 0), after the time has advanced.
    void on_sleep(std::function<void(std::size_t)> hook)
    {
        std::lock_guard lock(m_mutex);
        m_hook = std::move(hook);
    }
    void park_after(std::size_t free_sleeps)
    {
        std::lock_guard lock(m_mutex);
        m_free = free_sleeps;
    }

    asio::awaitable<void> sleep(std::chrono::milliseconds duration) override
    {
        std::size_t index;
        bool park;
        std::function<void(std::size_t)> hook;
        {
            std::lock_guard lock(m_mutex);
            index = m_sleeps.size();
            m_sleeps.push_back(duration.count());
            m_now += duration.count();
            park = m_sleeps.size() > m_free;
            hook = m_hook;
        }
        if (hook)
            hook(index);
        m_changed.notify_all();
        auto executor = co_await asio::this_coro::executor;
        if (!park) {
            // Yield, as a real wait does, so that a cancellation can reach the task.
            co_await asio::post(executor, asio::use_awaitable);
            co_return;
        }
        asio::steady_timer timer(executor, std::chrono::hours(1));
        try {
            co_await timer.async_wait(asio::use_awaitable);
        } catch (...) {
            {
                std::lock_guard lock(m_mutex);
                ++m_cancelled;
            }
            m_changed.notify_all();
            throw;
        }
    }

    std::vector<std::int64_t> sleeps() const
    {
        std::lock_guard lock(m_mutex);
        return m_sleeps;
    }
    bool wait_for_sleeps(std::size_t count) const
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_sleeps.size() >= count; });
    }
    // Parked waits ended by a cancellation.
    bool wait_for_cancelled(std::size_t count) const
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_cancelled >= count; });
    }
    std::size_t cancelled() const
    {
        std::lock_guard lock(m_mutex);
        return m_cancelled;
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::int64_t m_now;
    std::vector<std::int64_t> m_sleeps;
    std::size_t m_free = static_cast<std::size_t>(-1);
    std::size_t m_cancelled = 0;
    std::function<void(std::size_t)> m_hook;
};

// Routes own commands through one table, as the application does.
inline void install_commands(shell::fakes::FakeApp& app, std::vector<shell::CommandSpec> list)
{
    // The application's own inline command over the refresh task.
    list.push_back(shell::CommandSpec { "stop_auth_refresh_scheduler", shell::Runs::Inline, [](shell::Call& call) -> Result<Json> {
                                           if (auto state = call.app.state().try_get<AuthState>())
                                               TRY(abort_refresh_task(*state));
                                           return Json(nullptr);
                                       } });
    for (const auto& spec : list)
        app.mutable_context().authority.allowed[spec.name].push_back(shell::CommandEntry { true, {}, { "main" }, {}, std::nullopt });
    app.router().set_commands(shell::CommandTable(std::move(list)));
}

// A token whose payload carries `claims` (header and signature are not looked at).
inline std::string make_token(const Json& claims, std::string_view signature = "sig")
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    const std::string payload = claims.dump();
    std::string encoded;
    std::uint32_t bits = 0;
    int count = 0;
    for (unsigned char c : payload) {
        bits = (bits << 8) | c;
        count += 8;
        while (count >= 6) {
            count -= 6;
            encoded += alphabet[(bits >> count) & 0x3F];
        }
    }
    if (count > 0)
        encoded += alphabet[(bits << (6 - count)) & 0x3F];
    return "eyJhbGciOiJIUzI1NiJ9." + encoded + "." + std::string(signature);
}

inline constexpr std::int64_t kFakeNow = 1'800'000'000'000;

// One application with a signed-out AuthState, persistence configured, and a backend that answers
// what the test's handler says.
struct AuthFixture {
    std::filesystem::path root = std::filesystem::temp_directory_path()
        / ("pelmora-auth-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    http::loopback::LoopbackServer server;
    std::shared_ptr<MemoryCredentialStore> store = std::make_shared<MemoryCredentialStore>();
    std::shared_ptr<AuthState> state = std::make_shared<AuthState>(store);
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(kFakeNow);
    std::unique_ptr<shell::fakes::FakeApp> app;

    // Makes the application handle; a test may hand in one whose behaviour it changes.
    using AppMaker = std::function<std::unique_ptr<shell::fakes::FakeApp>(const std::filesystem::path& root, shell::AppContext context)>;

    explicit AuthFixture(std::vector<shell::CommandSpec> commands, const AppMaker& make_app = {})
    {
        shell::AppContext context;
        context.package.version = "1.4.2";
        app = make_app ? make_app(root, context) : std::make_unique<shell::fakes::FakeApp>(root, context);
        app->state().manage(state);
        app->state().manage<shell::Clock>(clock);
        app->state().manage(std::make_shared<ApiOrigins>(ApiOrigins { { http::origin_of(server.origin()) } }));
        std::filesystem::create_directories(root);
        **state->token_path->lock() = root / kTokenFileName;
        install_commands(*app, std::move(commands));
    }
    ~AuthFixture()
    {
        server.stop();
        app.reset();
        std::filesystem::remove_all(root);
    }

    std::string api() const { return server.url("/api"); }

    Result<Json> call(std::string command, Json args = Json::object()) { return app->call(std::move(command), std::move(args)); }

    // Places a record in memory and in the credential store.
    void sign_in(const AuthTokenData& record)
    {
        if (auto stored = persist_and_store_tokens(*state, record); !stored)
            throw std::runtime_error(stored.error());
    }
    std::optional<AuthTokenData> stored() { return snapshot_auth_tokens(*state).value(); }

    // Runs a coroutine on the runtime and waits for its value.
    template <class T> T run(asio::awaitable<T> work)
    {
        std::promise<T> done;
        auto future = done.get_future();
        asio::co_spawn(app->runtime().io(), std::move(work), [&done](std::exception_ptr error, T value) {
            if (error)
                done.set_exception(error);
            else
                done.set_value(std::move(value));
        });
        return future.get();
    }
};

}  // namespace pelmora::auth::testing
