/*
 * Keeps the sign-in record in memory and its persisted copy in step, and loads it at start-up.
 * Configuration has to come first: it sets token_path, and until then persisting does nothing and
 * only the memory changes. Later changes go to the credential store before memory, so a failed
 * write leaves the old record in use. Each value has its own mutex, whose failure is returned as
 * text. None of these functions takes refresh_lock, so a caller that needs it must already hold
 * it.
 */
#include "auth_state.hpp"

#include <system_error>

#include <fmt/format.h>

#include "core/json_decode.hpp"
#include "core/regular_file.hpp"
#include "core/utf8.hpp"

namespace pelmora::auth {
namespace {

// The format text is a run-time argument, so fmt::runtime is needed to get past the compile-time
// check. "Failed to persist auth tokens: {}" with the cause "locked" gives "Failed to persist auth
// tokens: locked".
std::string with_cause(std::string_view text, const std::string& cause) { return fmt::format(fmt::runtime(text), cause); }

// Returns a copy, so the lock is free again before any file or store work begins.
Result<std::optional<std::filesystem::path>> stored_path(AuthState& state)
{
    auto guard = state.token_path->lock();
    if (!guard)
        return fail(with_cause(kLockTokenPath, guard.error()));
    // One star opens the Result, the other reaches the value behind the guard.
    return **guard;
}

// For clean-up whose failure must not change the outcome already reached; the error_code overload
// reports a failure there instead of throwing.
void remove_quietly(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

LoadOutcome outcome(LoadOutcome::Kind kind, std::string cause = {}) { return LoadOutcome { kind, std::move(cause) }; }

}  // namespace

Result<std::shared_ptr<AuthState>> managed_auth_state(shell::StateRegistry& registry, std::string_view command)
{
    if (auto state = registry.try_get<AuthState>())
        return state;
    return fail(fmt::format(fmt::runtime(kStateMissing), command));
}

Result<std::optional<AuthTokenData>> snapshot_auth_tokens(AuthState& state)
{
    auto guard = state.tokens->lock();
    if (!guard)
        return fail(with_cause(kLockTokenState, guard.error()));
    return **guard;
}

Result<void> set_auth_token_state(AuthState& state, std::optional<AuthTokenData> record)
{
    auto guard = state.tokens->lock();
    if (!guard)
        return fail(with_cause(kLockTokenState, guard.error()));
    **guard = std::move(record);
    return {};
}

Result<void> persist_auth_tokens(AuthState& state, const std::optional<AuthTokenData>& record)
{
    // The path also switches the credential store on or off: without it not even the store is
    // written.
    auto path = TRY(stored_path(state));
    if (!path)
        return {};

    if (record) {
        auto text = write_auth_token_json(*record);
        if (!text)
            return fail(with_cause(kSerializeTokens, text.error()));
        if (auto written = state.credential_store->write(*text); !written)
            return fail(with_cause(kPersistTokens, written.error()));
        return {};
    }

    // The store goes first. If it refuses, the legacy file is not touched and the caller sees the
    // error.
    if (auto removed = state.credential_store->remove(); !removed)
        return fail(with_cause(kRemoveTokens, removed.error()));
    std::error_code ec;
    std::filesystem::remove(*path, ec);
    // A file that is already gone counts as removed, so signing out without a legacy file
    // succeeds.
    if (ec && ec != std::errc::no_such_file_or_directory)
        return fail(with_cause(kRemoveTokens, ec.message()));
    return {};
}

Result<void> persist_and_store_tokens(AuthState& state, AuthTokenData record)
{
    // The record is copied into a temporary optional here, so it is still whole when the next line
    // moves it.
    TRY(persist_auth_tokens(state, record));
    return set_auth_token_state(state, std::move(record));
}

Result<void> abort_refresh_task(AuthState& state)
{
    std::optional<RefreshTask> task;
    {
        auto guard = state.refresh_task->lock();
        if (!guard)
            return fail(with_cause(kLockRefreshScheduler, guard.error()));
        // Taking the task out under the lock means a second call finds none and cannot cancel
        // twice. The callback runs after the lock is released, so it may take the same lock
        // without a deadlock.
        task = std::exchange(**guard, std::nullopt);
    }
    if (task && task->cancel)
        task->cancel();
    return {};
}

Result<void> clear_stored_tokens(AuthState& state)
{
    // The first failure ends the sequence. If the stored record cannot be removed, the record
    // stays in memory, but the refresh task has already been cancelled.
    TRY(abort_refresh_task(state));
    TRY(persist_auth_tokens(state, std::nullopt));
    return set_auth_token_state(state, std::nullopt);
}

Result<LoadOutcome> configure_auth_token_persistence(AuthState& state, const std::filesystem::path& app_data_dir)
{
    using Kind = LoadOutcome::Kind;

    std::error_code ec;
    std::filesystem::create_directories(app_data_dir, ec);
    if (ec)
        return fail(with_cause(kCreateDataDir, ec.message()));

    // Set before anything is read, because the move of a legacy file further down persists through
    // it, and so that a later sign-in is stored even if this load fails.
    const auto path = app_data_dir / kTokenFileName;
    {
        auto guard = state.token_path->lock();
        if (!guard)
            return fail(with_cause(kLockTokenPath, guard.error()));
        **guard = path;
    }

    auto stored = state.credential_store->read();
    // Returning here leaves the legacy file unread and in place; only a store that answers with no
    // record leads on to it.
    if (!stored)
        return outcome(Kind::ReadFailed, stored.error());
    if (*stored) {
        if (!is_utf8(**stored))
            return outcome(Kind::ReadFailed, "stored data is not valid UTF-8");
        auto record = read_auth_token_json(**stored);
        // A record that does not decode is dropped, so the next start does not meet it again. Text
        // that is not UTF-8 stays where it is.
        if (!record) {
            (void)state.credential_store->remove();
            return outcome(Kind::Invalid, record.error());
        }
        TRY(set_auth_token_state(state, std::move(*record)));
        // The store's record wins; a legacy plain-text copy left beside it would keep the tokens
        // readable on disk until the next sign-out.
        remove_quietly(path);
        return outcome(Kind::Loaded);
    }

    // Metadata that cannot be read counts as no file.
    auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status))
        return outcome(Kind::NoRecord);

    // A FIFO or a device under the file's name would hold the start or feed it without end.
    auto text = read_regular_file(path);
    if (!text)
        return outcome(Kind::ReadFailed, text.error().message());
    if (!is_utf8(*text))
        return outcome(Kind::ReadFailed, "stream did not contain valid UTF-8");
    auto record = read_auth_token_json(*text);
    if (!record) {
        remove_quietly(path);
        return outcome(Kind::Invalid, record.error());
    }
    // The order protects the only copy: the file goes once the store has accepted the record. A
    // refused write returns with the file in place and memory empty.
    TRY(persist_auth_tokens(state, *record));
    remove_quietly(path);
    TRY(set_auth_token_state(state, std::move(*record)));
    return outcome(Kind::Loaded);
}

}  // namespace pelmora::auth
