#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <asio/associated_cancellation_slot.hpp>
#include <asio/async_result.hpp>
#include <asio/error.hpp>
#include <asio/awaitable.hpp>
#include <asio/post.hpp>
#include <asio/use_awaitable.hpp>

#include "core/poison_mutex.hpp"
#include "core/result.hpp"
#include "shell/state_registry.hpp"
#include "credential_store.hpp"
#include "token_data.hpp"

namespace pelmora::auth {

inline constexpr std::string_view kLockTokenState = "Failed to lock auth token state: {}";
inline constexpr std::string_view kLockRefreshScheduler = "Failed to lock auth refresh scheduler: {}";
inline constexpr std::string_view kLockTokenPath = "Failed to lock auth token store path: {}";
inline constexpr std::string_view kCreateDataDir = "Failed to create auth data dir: {}";
inline constexpr std::string_view kSerializeTokens = "Failed to serialize auth tokens: {}";
inline constexpr std::string_view kPersistTokens = "Failed to persist auth tokens: {}";
inline constexpr std::string_view kRemoveTokens = "Failed to remove auth tokens: {}";
inline constexpr const char* kTokenFileName = "auth-tokens.json";

// A one-permit asynchronous lock whose waiters are served in arrival order. A waiter whose task is
// cancelled leaves the queue at once (asio::error::operation_aborted is thrown), so a stopped task
// never takes the permit afterwards; waiting cannot fail otherwise.
class RefreshGate {
public:
    class Permit {
    public:
        explicit Permit(RefreshGate* gate)
            : m_gate(gate)
        {
        }
        Permit(Permit&& other) noexcept
            : m_gate(std::exchange(other.m_gate, nullptr))
        {
        }
        Permit& operator=(Permit&&) = delete;
        ~Permit()
        {
            if (m_gate)
                m_gate->release();
        }

    private:
        RefreshGate* m_gate;
    };

    // Completes on the awaiting coroutine's executor once the permit is held.
    asio::awaitable<Permit> acquire()
    {
        co_await asio::async_initiate<decltype(asio::use_awaitable), void(std::error_code)>(
            [this](auto handler) {
                auto slot = asio::get_associated_cancellation_slot(handler);
                auto shared = std::make_shared<decltype(handler)>(std::move(handler));
                auto finished = std::make_shared<std::atomic<bool>>(false);
                auto finish = [shared, finished](std::error_code outcome) {
                    if (finished->exchange(true))
                        return false;
                    auto executor = asio::get_associated_executor(*shared);
                    asio::post(executor, [shared, outcome]() mutable { std::move (*shared)(outcome); });
                    return true;
                };
                std::unique_lock lock(m_mutex);
                if (!m_held) {
                    m_held = true;
                    lock.unlock();
                    finish({});
                    return;
                }
                const auto id = m_next_waiter++;
                // Handing the permit on succeeds only while the waiter still waits.
                m_waiters.push_back({ id, [finish] { return finish({}); } });
                if (slot.is_connected()) {
                    slot.assign([this, id, finish](asio::cancellation_type) {
                        {
                            std::lock_guard guard(m_mutex);
                            std::erase_if(m_waiters, [id](const Waiter& waiter) { return waiter.id == id; });
                        }
                        finish(asio::error::operation_aborted);
                    });
                }
            },
            asio::use_awaitable);
        co_return Permit(this);
    }

    // For blocking callers outside the runtime (tests, the start-up hook): false when held.
    std::optional<Permit> try_acquire()
    {
        std::lock_guard lock(m_mutex);
        if (m_held)
            return std::nullopt;
        m_held = true;
        return Permit(this);
    }

private:
    struct Waiter {
        std::uint64_t id;
        std::function<bool()> resume;
    };

    void release()
    {
        for (;;) {
            Waiter next;
            {
                std::lock_guard lock(m_mutex);
                if (m_waiters.empty()) {
                    m_held = false;
                    return;
                }
                // The permit passes straight to the first waiter that still waits.
                next = std::move(m_waiters.front());
                m_waiters.pop_front();
            }
            if (next.resume())
                return;
        }
    }

    std::mutex m_mutex;
    bool m_held = false;
    std::uint64_t m_next_waiter = 0;
    std::deque<Waiter> m_waiters;
};

// The handle of the running background refresh task: cancelling it ends the task.
struct RefreshTask {
    std::function<void()> cancel;
};

// The application-wide sign-in state. Each member is shared, so that the background refresh task
// holds its own reference; each blocking lock is held only to copy or replace its value.
struct AuthState {
    explicit AuthState(std::shared_ptr<CredentialStore> store)
        : credential_store(std::move(store))
    {
    }

    std::shared_ptr<PoisonMutex<std::optional<AuthTokenData>>> tokens = std::make_shared<PoisonMutex<std::optional<AuthTokenData>>>();
    std::shared_ptr<PoisonMutex<std::optional<RefreshTask>>> refresh_task = std::make_shared<PoisonMutex<std::optional<RefreshTask>>>();
    std::shared_ptr<PoisonMutex<std::optional<std::filesystem::path>>> token_path = std::make_shared<PoisonMutex<std::optional<std::filesystem::path>>>();
    // Held across waits by every operation that replaces the stored record on the basis of what it
    // read before (refresh, store, clear); readers never take it.
    std::shared_ptr<RefreshGate> refresh_lock = std::make_shared<RefreshGate>();

    // Where the record is persisted once `token_path` is set.
    std::shared_ptr<CredentialStore> credential_store;
};

// A command that finds no AuthState registered with the shell.
inline constexpr std::string_view kStateMissing = "state not managed for field `state` on command `{}`";

// The sign-in state that the application manages, as a command's `state` argument; its absence
// is the shell's "state not managed" error naming the command.
Result<std::shared_ptr<AuthState>> managed_auth_state(shell::StateRegistry& registry, std::string_view command);

// A copy of the record, or none when signed out.
Result<std::optional<AuthTokenData>> snapshot_auth_tokens(AuthState& state);
Result<void> set_auth_token_state(AuthState& state, std::optional<AuthTokenData> record);
// Writes the record to the credential store, or removes the stored record and the legacy token file
// (none). Does nothing while `token_path` is unset.
Result<void> persist_auth_tokens(AuthState& state, const std::optional<AuthTokenData>& record);
// Stores first, then replaces the record in memory; a failed store changes nothing.
Result<void> persist_and_store_tokens(AuthState& state, AuthTokenData record);
// Cancels the background refresh task, if one runs.
Result<void> abort_refresh_task(AuthState& state);
// Signs the native side out: stops the refresh task, removes the stored record, forgets the record.
Result<void> clear_stored_tokens(AuthState& state);

struct LoadOutcome {
    enum class Kind { Loaded, NoRecord, ReadFailed, Invalid };
    Kind kind = Kind::NoRecord;
    std::string cause;  // for ReadFailed and Invalid
};

// Start-up: creates the data directory, sets `token_path`, and loads the stored record (the
// credential store's, else the legacy token file's, which is then moved into the store). A failure
// text means start-up goes on with no record.
Result<LoadOutcome> configure_auth_token_persistence(AuthState& state, const std::filesystem::path& app_data_dir);

}  // namespace pelmora::auth
