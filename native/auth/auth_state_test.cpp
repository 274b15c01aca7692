/*
 * Drives the sign-in state with an in-memory credential store and a real temporary directory, from
 * start-up loading through storing and signing out to poisoned locks. A test plants a record in
 * the store, in the legacy file or in both, or sets one of the store's error texts to force a
 * failure. It then compares the places a record can live in, memory, store and file, because a
 * failed step must leave them in a known combination.
 */
#include "auth/auth_state.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>

#include <gtest/gtest.h>

#include "auth/credential_store_memory.hpp"

using namespace pelmora;
using namespace pelmora::auth;
namespace fs = std::filesystem;

namespace {

// The email is left out, so the round trips also cover an absent optional field.
const AuthTokenData kRecord { "a.b.c", "refresh", 1'700'000'000'000, "user-1", std::nullopt, "http://127.0.0.1:7071/api" };

struct AuthStateTest : ::testing::Test {
    // The process ID keeps test processes that run at the same time out of each other's directory.
    fs::path root = fs::temp_directory_path() / ("pelmora-auth-state-" + std::to_string(::getpid()));
    // Two levels that do not exist yet, so configuration has to create the parent as well.
    fs::path data = root / "data" / "app";
    std::shared_ptr<MemoryCredentialStore> store = std::make_shared<MemoryCredentialStore>();
    // Declared after the store because members are initialised in order. Both share the one store
    // object, so a test sees through `store` what the state wrote.
    AuthState state { store };

    void TearDown() override { fs::remove_all(root); }

    void write_legacy(std::string_view text)
    {
        fs::create_directories(data);
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the load starts.
        std::ofstream(data / kTokenFileName, std::ios::binary) << text;
    }
    bool legacy_exists() const { return fs::exists(data / kTokenFileName); }
    std::optional<AuthTokenData> current() { return snapshot_auth_tokens(state).value(); }
};

}  // namespace

TEST_F(AuthStateTest, no_record_sets_the_path_and_loads_nothing)
{
    auto loaded = configure_auth_token_persistence(state, data).value();
    EXPECT_EQ(loaded.kind, LoadOutcome::Kind::NoRecord);
    EXPECT_TRUE(fs::is_directory(data));
    // The guard is a temporary, so the lock is released at the end of this statement.
    EXPECT_EQ(*state.token_path->lock().value(), data / kTokenFileName);
    EXPECT_EQ(current(), std::nullopt);
}

TEST_F(AuthStateTest, the_credential_store_record_wins_and_a_legacy_copy_is_removed)
{
    store->data = write_auth_token_json(kRecord).value();
    // A valid record with other values, so the comparison below tells which source was used.
    write_legacy(R"({"token":"old","refreshToken":"old","expiresAt":1})");
    auto loaded = configure_auth_token_persistence(state, data).value();
    EXPECT_EQ(loaded.kind, LoadOutcome::Kind::Loaded);
    EXPECT_EQ(current(), kRecord);
    EXPECT_FALSE(legacy_exists());
}

TEST_F(AuthStateTest, a_legacy_file_moves_into_the_credential_store)
{
    write_legacy(write_auth_token_json(kRecord).value());
    EXPECT_EQ(configure_auth_token_persistence(state, data).value().kind, LoadOutcome::Kind::Loaded);
    EXPECT_EQ(current(), kRecord);
    // The store gets the record serialised again, not the file's bytes. The two match here because
    // the file was written by the same function.
    EXPECT_EQ(store->data, write_auth_token_json(kRecord).value());
    EXPECT_FALSE(legacy_exists());
}

TEST_F(AuthStateTest, a_legacy_file_stays_when_the_store_refuses_it)
{
    write_legacy(write_auth_token_json(kRecord).value());
    store->write_error = "locked";
    auto loaded = configure_auth_token_persistence(state, data);
    // A refused write is an error of the whole call, not a LoadOutcome.
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error(), "Failed to persist auth tokens: locked");
    // The file is still the only copy of the record, so it must survive for the next start.
    EXPECT_TRUE(legacy_exists());
    EXPECT_EQ(current(), std::nullopt);
}

TEST_F(AuthStateTest, invalid_or_unreadable_records)
{
    // An empty cause stands for a parser message that is not pinned down; such a row only requires
    // some text.
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::optional<std::string> legacy;
        LoadOutcome::Kind kind;
        std::string cause;
        bool legacy_remains;
        bool store_remains;
    };
    using K = LoadOutcome::Kind;
    // The rule behind the rows: a record that decodes wrongly is Invalid and its source is
    // deleted, while bytes that are not UTF-8 are ReadFailed and stay. So the legacy "{}" is gone
    // afterwards and the file with the byte FF remains.
    for (const auto& c : std::vector<Case> {
             { "legacy {}", std::nullopt, "{}", K::Invalid, "missing field `token`", false, false },
             { "legacy not json", std::nullopt, "nope", K::Invalid, "", false, false },
             { "legacy fraction", std::nullopt, R"({"token":"t","refreshToken":"r","expiresAt":1.5})", K::Invalid,
                 "field `expiresAt`: invalid type: floating point `1.5`, expected i64", false, false },
             { "legacy not utf-8", std::nullopt, "{\"token\":\"\xFF\"}", K::ReadFailed, "stream did not contain valid UTF-8", true, false },
             { "store invalid", "{}", std::nullopt, K::Invalid, "missing field `token`", false, false },
             { "store not utf-8", "\xC3", std::nullopt, K::ReadFailed, "stored data is not valid UTF-8", false, true },
         }) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so each clears the files of the row before; the assignment
        // below resets the store in the same way, also to no record.
        fs::remove_all(root);
        store->data = c.stored;
        if (c.legacy)
            write_legacy(*c.legacy);
        auto loaded = configure_auth_token_persistence(state, data).value();
        EXPECT_EQ(loaded.kind, c.kind);
        if (!c.cause.empty()) {
            EXPECT_EQ(loaded.cause, c.cause);
        }
        EXPECT_FALSE(loaded.cause.empty());
        EXPECT_EQ(legacy_exists(), c.legacy_remains);
        EXPECT_EQ(store->data.has_value(), c.store_remains);
        // Every row ends before the record would be put into memory.
        EXPECT_EQ(current(), std::nullopt);
    }
}

TEST_F(AuthStateTest, a_store_that_cannot_be_read_leaves_the_legacy_file_alone)
{
    store->read_error = "no secret service";
    // The file holds a good record, so ReadFailed shows that an unreadable store is not treated
    // like an empty one.
    write_legacy(write_auth_token_json(kRecord).value());
    auto loaded = configure_auth_token_persistence(state, data).value();
    EXPECT_EQ(loaded.kind, LoadOutcome::Kind::ReadFailed);
    EXPECT_EQ(loaded.cause, "no secret service");
    EXPECT_TRUE(legacy_exists());
}

TEST_F(AuthStateTest, a_fifo_at_the_legacy_name_is_refused_at_once)
{
    fs::create_directories(data);
    const auto fifo = data / kTokenFileName;
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The load runs on its own thread so that a blocking open shows up as a timeout after five
    // seconds. The future from std::async waits for its thread when destroyed, so a stuck load has
    // to be released before the test can return.
    auto loading = std::async(std::launch::async, [&] { return configure_auth_token_persistence(state, data); });
    if (loading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // A reader blocked in its open is let go by a writer that comes and leaves.
        ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
        FAIL() << "the start waited for a writer";
    }
    auto loaded = loading.get().value();
    EXPECT_EQ(loaded.kind, LoadOutcome::Kind::ReadFailed);
    EXPECT_EQ(loaded.cause, "not a regular file");
    // A refused file is left alone, as with other read failures.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(current(), std::nullopt);
}

TEST_F(AuthStateTest, a_data_directory_that_cannot_be_created_leaves_persistence_off)
{
    fs::create_directories(root);
    // A regular file where a parent directory is needed makes create_directories fail.
    std::ofstream(root / "file") << "x";
    auto loaded = configure_auth_token_persistence(state, root / "file" / "app");
    ASSERT_FALSE(loaded);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the system's own text open.
    EXPECT_EQ(loaded.error().rfind("Failed to create auth data dir: ", 0), 0u);
    // The path is set only after the directory exists, so this failure leaves it unset.
    EXPECT_EQ(*state.token_path->lock().value(), std::nullopt);

    // Without a path, storing and clearing change only the memory.
    ASSERT_TRUE(persist_and_store_tokens(state, kRecord));
    EXPECT_EQ(current(), kRecord);
    // The store would have accepted the write; the unset path is what kept the record from it.
    EXPECT_EQ(store->data, std::nullopt);
    ASSERT_TRUE(clear_stored_tokens(state));
    EXPECT_EQ(current(), std::nullopt);
}

TEST_F(AuthStateTest, storing_and_signing_out_keep_memory_and_store_in_step)
{
    ASSERT_TRUE(configure_auth_token_persistence(state, data));
    ASSERT_TRUE(persist_and_store_tokens(state, kRecord));
    EXPECT_EQ(store->data, write_auth_token_json(kRecord).value());

    // A failed store leaves the old record in both places.
    auto next = kRecord;
    next.token = "x.y.z";
    store->write_error = "denied";
    // Reaches the store first and stops there, so memory is never given the new token.
    EXPECT_EQ(persist_and_store_tokens(state, next).error(), "Failed to persist auth tokens: denied");
    EXPECT_EQ(current(), kRecord);
    store->write_error.reset();

    // Set by the callback of a planted refresh task, which shows that signing out cancels it.
    bool cancelled = false;
    *state.refresh_task->lock().value() = RefreshTask { [&] { cancelled = true; } };
    // Not a valid record, which does not matter: signing out removes the file without reading it.
    write_legacy("{}");
    ASSERT_TRUE(clear_stored_tokens(state));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(store->data, std::nullopt);
    EXPECT_FALSE(legacy_exists());
    EXPECT_EQ(current(), std::nullopt);

    // Nothing is stored any more, but the store is still asked to remove and its refusal is passed
    // on.
    store->remove_error = "denied";
    EXPECT_EQ(clear_stored_tokens(state).error(), "Failed to remove auth tokens: denied");
}

TEST_F(AuthStateTest, a_poisoned_lock_answers_its_own_text)
{
    // The guard is destroyed while the exception unwinds, and that marks the mutex as poisoned.
    // The catch must therefore lie outside the guard's scope.
    try {
        auto guard = state.tokens->lock().value();
        throw std::runtime_error("boom");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(snapshot_auth_tokens(state).error(), "Failed to lock auth token state: poisoned lock: another task failed inside");
    // Each value has its own mutex, so the refresh lock has to be poisoned separately.
    try {
        auto guard = state.refresh_task->lock().value();
        throw std::runtime_error("boom");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(abort_refresh_task(state).error(), "Failed to lock auth refresh scheduler: poisoned lock: another task failed inside");
}
