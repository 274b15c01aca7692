#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/poison_mutex.hpp"
#include "core/result.hpp"
#include "shell/async_gate.hpp"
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
    std::shared_ptr<shell::AsyncGate> refresh_lock = std::make_shared<shell::AsyncGate>();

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
