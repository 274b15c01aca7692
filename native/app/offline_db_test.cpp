/*
 * Runs the offline_db_transaction command against a real SQLite file in a fresh folder and checks
 * both its answer and what the file holds afterwards. Most tests create the tables with prepare(),
 * send a batch through write() and read the outcome over a separate connection with rows() or
 * ids(). Tests that skip prepare() need the file to be missing, broken or built with another
 * schema. One test calls run_offline_db_transaction directly, because only there can it pass a
 * shorter time limit.
 */
#include "app/offline_db.hpp"

#include <fstream>
#include <future>
#include <thread>

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "app/offline_db_errors.hpp"
#include "app/testing/offline_store.hpp"
#include "plugins/sql/error.hpp"
#include "shell/testing/fake_app.hpp"
#include "shell/testing/temp_folder.hpp"

using namespace pelmora;
using namespace pelmora::app;
namespace stdfs = std::filesystem;
namespace store = pelmora::app::testing;

namespace {

const std::string kInsert = "INSERT INTO offline_items (collection, id, data, updated_at) VALUES ($1, $2, $3, $4)";

// The default data is a JSON string of two characters, not an empty object, so it binds as text.
// Passing nullptr instead gives a null, which the NOT NULL column refuses. The values must stay in
// the order of the placeholders $1 to $4 in kInsert.
Json insert(const std::string& id, Json data = "{}") { return { { "query", kInsert }, { "values", { "horses", id, std::move(data), 1 } } }; }

// An empty cause gives the bare prefix of the message, which lets a test check the failing step
// without fixing the text that follows it.
std::string execute_failure(std::string_view cause) { return fmt::format(fmt::runtime(kOfflineDbExecute), cause); }

// Gives each test its own folder, fake app and database path. root must be declared before app and
// file, since both are initialised from it. file has to be the path the command resolves inside
// that folder, or the tests would look at a different database from the one written.
struct OfflineDb : ::testing::Test {
    stdfs::path root = shell::fakes::fresh_folder("pelmora-offline-db-");
    shell::fakes::FakeApp app { root };
    stdfs::path file = root / "config" / "com.tandivo.pelmora.test" / "offline.db";

    OfflineDb()
    {
        app.mutable_context().authority = shell::fakes::grant({ "offline_db_transaction" });
        // Registering the real command table sends each write() through argument decoding, the
        // path check and the file's write queue, not just through the SQL part.
        app.router().set_commands(shell::CommandTable(offline_db_commands()));
    }
    ~OfflineDb() override { stdfs::remove_all(root); }

    // exec() answers an error text, empty on success. The helper must return void because
    // ASSERT_EQ leaves the function with a plain return.
    void prepare() { ASSERT_EQ(store::Sqlite(file).exec(store::kOfflineSchema), ""); }
    Result<Json> write(Json statements, const std::string& db = "sqlite:offline.db")
    {
        return app.call("offline_db_transaction", { { "dbPath", db }, { "statements", std::move(statements) } });
    }
    // The connection is a temporary that lives for this one query, so it sees committed rows only
    // and shares no state with the command's own connection.
    Json rows(const std::string& sql) { return store::Sqlite(file).rows(sql); }
    Json ids() { return rows("SELECT id FROM offline_items ORDER BY id"); }
};

}  // namespace

TEST_F(OfflineDb, only_the_offline_file_in_the_config_directory_is_opened)
{
    struct Case {
        std::string db;
        std::string_view error;
    };
    // The scheme is compared with its case, and the rest as exact text rather than by where it
    // leads: a trailing space, a leading "./" and even the full path of the right file are
    // refused.
    for (const auto& c : std::vector<Case> {
             { "SQLITE:offline.db", kOfflineDbNoScheme },
             { "offline.db", kOfflineDbNoScheme },
             { "", kOfflineDbNoScheme },
             { "sqlite:other.db", kOfflineDbPathNotAllowed },
             { "sqlite:./offline.db", kOfflineDbPathNotAllowed },
             { "sqlite:offline.db ", kOfflineDbPathNotAllowed },
             { "sqlite:" + file.string(), kOfflineDbPathNotAllowed },
             { "sqlite:../config/offline.db", kOfflineDbPathNotAllowed },
             { "sqlite:", kOfflineDbPathNotAllowed },
         }) {
        EXPECT_EQ(write(Json::array({ insert("h1") }), c.db).error(), c.error) << c.db;
    }
    // Looks for the folder and not just the file, so the path check has to come before the step
    // that creates the configuration directory.
    EXPECT_FALSE(stdfs::exists(file.parent_path())) << "a refused path opened nothing";

    // The configuration directory is created with its parents, and an empty list commits an
    // empty transaction in a new WAL database.
    EXPECT_EQ(write(Json::array()).value(), nullptr);
    ASSERT_TRUE(stdfs::exists(file));
    // WAL mode is stored in the database file, so this new connection still reports it after the
    // command is done.
    EXPECT_EQ(rows("PRAGMA journal_mode"), Json::parse(R"([["wal"]])"));
}

// Wherever dbPath is a string here it lacks the sqlite: scheme, so the path check would refuse it.
// Getting the decoding error instead shows which check comes first.
TEST_F(OfflineDb, arguments_are_decoded_before_the_path_is_checked)
{
    const std::string prefix = "invalid args `statements` for command `offline_db_transaction`: ";
    struct Case {
        Json args;
        std::string error;
    };
    // The pairs need Json::array: inside braces, a two-element list that starts with a string can
    // be taken for a key and its value, which would make the item an object. The query with a NUL
    // needs its length spelled out, 8 + 1 + 26 = 35, because a string built from the literal alone
    // would stop at "SELECT 1".
    for (const auto& c :
        std::vector<Case> {
            { Json::object(), "invalid args `dbPath` for command `offline_db_transaction`: command offline_db_transaction missing required key dbPath" },
            { { { "dbPath", 1 }, { "statements", Json::array() } },
                "invalid args `dbPath` for command `offline_db_transaction`: invalid type: integer `1`, expected a string" },
            { { { "dbPath", "offline.db" } }, prefix + "command offline_db_transaction missing required key statements" },
            { { { "dbPath", "offline.db" }, { "statements", "SELECT 1" } }, prefix + "invalid type: string \"SELECT 1\", expected a sequence" },
            { { { "dbPath", "offline.db" }, { "statements", { 1 } } }, prefix + "invalid type: integer `1`, expected struct OfflineSqlStatement" },
            { { { "dbPath", "offline.db" }, { "statements", { { { "values", Json::array() } } } } }, prefix + "missing field `query`" },
            { { { "dbPath", "offline.db" }, { "statements", { { { "query", "SELECT 1" }, { "values", { { "a", 1 } } } } } } },
                prefix + "field `values`: invalid type: map, expected a sequence" },
            { { { "dbPath", "offline.db" }, { "statements", { Json::array({ "SELECT 1" }) } } }, prefix + "invalid length 1, expected a query and its values" },
            { { { "dbPath", "offline.db" }, { "statements", { Json::array({ "SELECT 1", Json::array(), 3 }) } } },
                prefix + "invalid length 3, expected a query and its values" },
            { { { "dbPath", "offline.db" }, { "statements", { Json::array({ 1, Json::array() }) } } },
                prefix + "invalid type: integer `1`, expected a string" },
            { { { "dbPath", "offline.db" }, { "statements", { { { "query", 7 } } } } },
                prefix + "field `query`: invalid type: integer `7`, expected a string" },
            // A NUL would end the query early for SQLite while the rest still looked like text.
            { { { "dbPath", "offline.db" }, { "statements", { { { "query", std::string("SELECT 1\0; DROP TABLE offline_items", 35) } } } } },
                prefix + "field `query`: invalid value: string \"SELECT 1\\u0000; DROP TABLE offline_items\", expected a string without NUL characters" },
        }) {
        EXPECT_EQ(app.call("offline_db_transaction", c.args).error(), c.error) << c.args;
    }
    EXPECT_FALSE(stdfs::exists(file));
}

TEST_F(OfflineDb, statements_come_as_objects_or_pairs_and_values_may_be_absent)
{
    prepare();
    // $1 is the only parameter, so a statement without values leaves it unbound, and SQLite reads
    // an unbound parameter as NULL.
    auto with_horse = [](const std::string& id) {
        return "INSERT INTO offline_items (collection, id, data, horse_id, updated_at) VALUES ('horses', '" + id + "', '{}', $1, 1)";
    };
    // The statements share one transaction and run in order, so the UPDATE near the end finds the
    // row "pair" inserted before it. An unknown key is ignored, a query holding only a comment
    // succeeds, and a comment after the closing semicolon does not count as a second statement.
    EXPECT_EQ(write({
                        { { "query", with_horse("no-values") } },
                        { { "query", with_horse("null-values") }, { "values", nullptr }, { "ignored", true } },
                        { { "query", with_horse("given") }, { "values", { "h" } } },
                        Json::array({ kInsert, { "horses", "pair", "{}", 1 } }),
                        Json::array({ with_horse("pair-null"), nullptr }),
                        { { "query", "  -- nothing to run\n" } },
                        { { "query", "UPDATE offline_items SET horse_id = $1 WHERE id = $2; -- one statement" }, { "values", { "x", "pair" } } },
                    })
                  .value(),
        nullptr);
    EXPECT_EQ(rows("SELECT id, horse_id FROM offline_items ORDER BY id"),
        Json::parse(R"([["given","h"],["no-values",null],["null-values",null],["pair","x"],["pair-null",null]])"));
}

TEST_F(OfflineDb, a_failing_statement_leaves_nothing_of_its_batch)
{
    prepare();
    // This row is committed by a call of its own, so it must survive the rollback of the next
    // batch.
    ASSERT_TRUE(write({ insert("kept") }));
    // h1 has already been inserted when the null data of h2 fails, so its absence below proves a
    // rollback and not merely an early stop.
    auto answer = write({ insert("h1"), insert("h2", nullptr), insert("h3") });
    EXPECT_EQ(answer.error(), execute_failure("NOT NULL constraint failed: offline_items.data"));
    EXPECT_EQ(ids(), Json::parse(R"([["kept"]])"));
    EXPECT_EQ(write({ insert("h1") }).value(), nullptr) << "the next call works";
}

TEST_F(OfflineDb, a_runaway_statement_is_interrupted_and_leaves_nothing_of_its_batch)
{
    prepare();
    const std::string endless = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                                "INSERT INTO offline_items (collection, id, data, updated_at) SELECT 'loop', i, '{}', i FROM n";
    const std::string first = kInsert;
    const auto limit = std::chrono::milliseconds(200);
    Json values = { "horses", "before", "{}", 1 };
    // The recursive query has no end condition, so nothing but the limit of 200 ms can stop it.
    // The statements refer to first, endless and values without owning them, so all three must
    // outlive the call.
    auto done = run_offline_db_transaction(file, { { first, &values }, { endless, nullptr } }, limit);
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error(), execute_failure(fmt::format(fmt::runtime(plugins::sql::kTimeLimitReached), limit.count())));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM offline_items"), Json::parse("[[0]]"));
    // The next call gets a pointer to this same array, so changing element 1 is enough to insert a
    // row with the id "after".
    values[1] = "after";
    EXPECT_TRUE(run_offline_db_transaction(file, { { first, &values } }, limit)) << "the next write works at once";
    EXPECT_EQ(ids(), Json::parse(R"([["after"]])"));
}

TEST_F(OfflineDb, a_runaway_write_does_not_hold_the_writes_queued_behind_it)
{
    prepare();
    const Json endless = { { "query",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
        "INSERT INTO offline_items (collection, id, data, updated_at) SELECT 'loop', i, '{}', i FROM n" } };
    auto runaway = std::async(std::launch::async, [&] { return write({ insert("before"), endless }); });
    // The pause gives the runaway write a head start, so this one joins the file's queue behind it
    // and has to wait for its interruption.
    auto queued = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return write({ insert("after") });
    });
    // The command passes no limit of its own, so the default kStatementTimeLimit applies and this
    // test takes at least that long.
    EXPECT_EQ(runaway.get().error(), execute_failure(fmt::format(fmt::runtime(plugins::sql::kTimeLimitReached), plugins::sql::kStatementTimeLimit.count())));
    EXPECT_EQ(queued.get().value(), nullptr);
    EXPECT_EQ(ids(), Json::parse(R"([["after"]])"));
}

TEST_F(OfflineDb, every_number_binds_as_real)
{
    prepare();
    // data records how each value arrived; created_at shows the INTEGER column's affinity at work.
    const std::string probe = "INSERT INTO offline_items (collection, id, data, created_at, updated_at) "
                              "VALUES ('probe', $2, typeof($1) || ':' || quote($1), $1, 0)";
    // bound is the type and quoted value as the statement saw them, and an empty text skips that
    // check. stored and stored_type are what the INTEGER column kept.
    struct Case {
        Json value;
        std::string bound;
        Json stored;
        std::string stored_type;
    };
    // The number 3 arrives as 3.0, and the column turns it back into the integer 3 because nothing
    // is lost, while 2.5 has to stay real. The text '3' becomes an integer in the same way, but
    // "text" stays text. Booleans bind as integers, and arrays and objects as their JSON text.
    const std::vector<Case> cases {
        { nullptr, "null:NULL", nullptr, "null" },
        { true, "integer:1", 1, "integer" },
        { false, "integer:0", 0, "integer" },
        { 3, "real:3.0", 3, "integer" },
        { -7, "real:-7.0", -7, "integer" },
        { 2.5, "real:2.5", 2.5, "real" },
        { 1700000000123LL, "real:1700000000123.0", 1700000000123LL, "integer" },
        // Past 2^53 an integer loses its last bits on the way through REAL.
        { 9007199254740993LL, "", 9007199254740992LL, "integer" },
        { "3", "text:'3'", 3, "integer" },
        { "text", "text:'text'", "text", "text" },
        { Json::parse(R"([1, "a", null])"), R"(text:'[1,"a",null]')", R"([1,"a",null])", "text" },
        { Json::parse(R"({"b": 1, "c": {"d": "e"}})"), R"(text:'{"b":1,"c":{"d":"e"}}')", R"({"b":1,"c":{"d":"e"}})", "text" },
    };
    Json statements = Json::array();
    // The probe mentions $2 before $1, and SQLite numbers such parameters in the order in which
    // they first appear. The value and the id therefore reach their places only if the binding
    // goes by the number in the name, not by SQLite's own index.
    for (std::size_t i = 0; i < cases.size(); ++i)
        statements.push_back({ { "query", probe }, { "values", { cases[i].value, std::to_string(i) } } });
    ASSERT_EQ(write(statements).value(), nullptr);

    // The ids are the case indexes as text, "0" to "11". Without the cast "10" would sort before
    // "2" and the rows would no longer line up with the cases.
    auto stored = rows("SELECT data, created_at, typeof(created_at) FROM offline_items ORDER BY CAST(id AS INTEGER)");
    ASSERT_EQ(stored.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (!cases[i].bound.empty()) {
            EXPECT_EQ(stored[i][0], cases[i].bound) << cases[i].value;
        }
        EXPECT_EQ(stored[i][1], cases[i].stored) << cases[i].value;
        // The JSON comparison above takes 3 and 3.0 for equal, so the storage type needs a check
        // of its own.
        EXPECT_EQ(stored[i][2], cases[i].stored_type) << cases[i].value;
    }
}

TEST_F(OfflineDb, page_sql_may_only_read_and_write_offline_rows)
{
    prepare();
    const std::string other = (root / "other.db").string();
    // Taken before any refused statement runs and compared again at the end. The helper's
    // connection may read sqlite_master, which the command denies to the page's SQL.
    const auto schema = rows("SELECT type, name, sql FROM sqlite_master ORDER BY name");
    for (const std::string& query : std::vector<std::string> {
             "BEGIN",
             "COMMIT",
             "END",
             "ROLLBACK",
             "SAVEPOINT page",
             "RELEASE page",
             "PRAGMA synchronous = OFF",
             "PRAGMA journal_mode = DELETE",
             "PRAGMA foreign_keys = OFF",
             "PRAGMA table_info(offline_items)",
             "CREATE TABLE IF NOT EXISTS offline_items (x)",
             "CREATE TABLE offline_extra (x)",
             "CREATE TEMP TABLE scratch (x)",
             "CREATE INDEX idx_extra ON offline_items (data)",
             "CREATE TRIGGER t AFTER INSERT ON offline_items BEGIN DELETE FROM offline_items; END",
             "CREATE VIEW v AS SELECT * FROM offline_items",
             "ALTER TABLE offline_collection_metadata ADD COLUMN extra TEXT",
             "DROP INDEX idx_offline_items_horse_id",
             "DROP TABLE offline_collection_metadata",
             "REINDEX offline_items",
             "ANALYZE",
             "VACUUM",
             "VACUUM INTO '" + other + "'",
             "ATTACH DATABASE '" + other + "' AS other",
             "DETACH DATABASE main",
             "SELECT load_extension('/tmp/none.so')",
             "SELECT * FROM sqlite_master",
         }) {
        // The refused query stands between two good inserts, so a batch that kept its first row or
        // went on to its last would show up in the ids() check below.
        auto answer = write({ insert("h1"), { { "query", query } }, insert("h2") });
        ASSERT_FALSE(answer) << query;
        // rfind with position 0 tests for a prefix. The cause after it differs from query to
        // query, so the next check only asks that there is one.
        EXPECT_EQ(answer.error().rfind(execute_failure(""), 0), 0u) << query << ": " << answer.error();
        EXPECT_NE(answer.error(), execute_failure("")) << query;
    }
    // A second statement in one query is refused before anything of it runs: a page "COMMIT"
    // behind an allowed statement would otherwise end the command's transaction early.
    for (const std::string& query : std::vector<std::string> {
             kInsert + "; COMMIT",
             kInsert + "; BEGIN",
             "SELECT 1; " + kInsert,
             kInsert + ";;" + kInsert,
         }) {
        // The values fit kInsert, so the second statement is the only reason left for the refusal,
        // and the exact cause is compared to make sure of it.
        EXPECT_EQ(write({ insert("h1"), { { "query", query }, { "values", { "horses", "h9", "{}", 1 } } }, insert("h1") }).error(),
            execute_failure(kOfflineDbOneStatement))
            << query;
    }
    EXPECT_EQ(ids(), Json::array());
    EXPECT_EQ(rows("SELECT type, name, sql FROM sqlite_master ORDER BY name"), schema);
    EXPECT_EQ(rows("PRAGMA journal_mode"), Json::parse(R"([["wal"]])"));
    // Both VACUUM INTO and ATTACH name this path, and either could have created the file had it
    // been let through.
    EXPECT_FALSE(stdfs::exists(other));

    // Reads, upserts, CTEs and functions of ordinary writes still run.
    ASSERT_EQ(write({
                        { { "query", store::kRecordUpsert }, { "values", { "horses", "h1", R"({"name":"Bella"})", "x", 5, "pending", 9 } } },
                        { { "query", store::kRecordUpsert }, { "values", { "horses", "h1", R"({"name":"Bella B"})", "x", 5, nullptr, 10 } } },
                        { { "query", store::kMetadataUpsert }, { "values", { "horses", 1, 10 } } },
                        { { "query",
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3) "
                            "INSERT INTO offline_items (collection, id, data, updated_at) SELECT 'count', 'c' || i, json_object('i', i), 0 FROM n" } },
                        { { "query", "SELECT COUNT(*) FROM offline_items" } },
                        { { "query", "DELETE FROM offline_items WHERE collection NOT IN ($1, $2)" }, { "values", { "horses", "count" } } },
                    })
                  .value(),
        nullptr);
    // The recursion stops at i = 3 and gives c1 to c3. h1 shows the second upsert in full: the
    // name is Bella B, the status went from pending back to null, and updated_at from 9 to 10. The
    // DELETE spares both collections in use, so it removes nothing.
    EXPECT_EQ(rows("SELECT id, data, sync_status, updated_at FROM offline_items ORDER BY id"),
        Json::parse(R"([["c1","{\"i\":1}",null,0],["c2","{\"i\":2}",null,0],["c3","{\"i\":3}",null,0],["h1","{\"name\":\"Bella B\"}",null,10]])"));
    EXPECT_EQ(rows("SELECT collection, version, last_synced_at, etag FROM offline_collection_metadata"), Json::parse(R"([["horses",1,10,null]])"));
}

TEST_F(OfflineDb, a_commit_that_fails_leaves_nothing_and_the_next_call_works)
{
    // A deferred foreign key is checked only at COMMIT, so the commit itself fails and leaves the
    // transaction open for the command to roll back.
    ASSERT_EQ(store::Sqlite(file).exec("PRAGMA journal_mode = WAL;"
                                       "CREATE TABLE offline_collection_metadata (collection TEXT PRIMARY KEY);"
                                       "CREATE TABLE offline_items (collection TEXT NOT NULL REFERENCES offline_collection_metadata (collection) "
                                       "DEFERRABLE INITIALLY DEFERRED, id TEXT NOT NULL, data TEXT NOT NULL, updated_at INTEGER NOT NULL, "
                                       "PRIMARY KEY (collection, id))"),
        "");
    // Both rows name the collection horses, which has no parent row yet. Each INSERT still passes,
    // so the error has to carry the text of the commit step and not that of the execute step.
    EXPECT_EQ(write({ insert("h1"), insert("h2") }).error(), fmt::format(fmt::runtime(kOfflineDbCommit), "FOREIGN KEY constraint failed"));
    EXPECT_EQ(ids(), Json::array());
    // The parent row and h1 arrive in one batch, so the deferred check finds them both at the
    // commit. That the batch can start at all shows that the failed transaction is over.
    EXPECT_EQ(write({ { { "query", "INSERT INTO offline_collection_metadata (collection) VALUES ('horses')" } }, insert("h1") }).value(), nullptr);
    EXPECT_EQ(ids(), Json::parse(R"([["h1"]])"));
}

TEST_F(OfflineDb, a_failure_of_open_or_begin_names_its_step)
{
    // A file that is no database fails when the connection is set up.
    stdfs::create_directories(file.parent_path());
    {
        // The content must not be empty, because SQLite takes an empty file for a new database.
        // The temporary stream closes at the end of this statement, so the bytes are written
        // before the command opens the file.
        std::ofstream(file) << std::string(4096, 'x');
    }
    // With no statements to run, the failure can only come from a step around them.
    auto answer = write(Json::array());
    EXPECT_EQ(answer.error(), fmt::format(fmt::runtime(kOfflineDbOpen), "file is not a database"));

    // A configuration directory that cannot be made.
    stdfs::remove_all(root / "config");
    {
        std::ofstream(root / "config") << "a file where the folder belongs";
    }
    answer = write(Json::array());
    ASSERT_FALSE(answer);
    // The rest of the message is the operating system's text, so only the prefix is compared.
    EXPECT_EQ(answer.error().rfind(fmt::format(fmt::runtime(kOfflineDbCreateConfigDir), ""), 0), 0u) << answer.error();

    // No home directory to resolve it from.
    shell::fakes::FakeApp homeless(root);
    homeless.set_paths(shell::Paths("com.tandivo.pelmora.test", {}));
    // The fixture's constructor set up its own app only, so this second one needs its own grant
    // and command table before it can answer the call.
    homeless.mutable_context().authority = shell::fakes::grant({ "offline_db_transaction" });
    homeless.router().set_commands(shell::CommandTable(offline_db_commands()));
    answer = homeless.call("offline_db_transaction", { { "dbPath", "sqlite:offline.db" }, { "statements", Json::array() } });
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error().rfind(fmt::format(fmt::runtime(kOfflineDbNoConfigDir), ""), 0), 0u) << answer.error();
}

TEST_F(OfflineDb, another_connection_holding_the_write_lock_past_the_busy_time_fails_the_start)
{
    prepare();
    store::Sqlite page(file);
    // IMMEDIATE takes the write lock at once, without a write. The command's call below runs on
    // the same test thread's time, so the lock cannot be released until that call has waited out
    // its busy time and answered.
    ASSERT_EQ(page.exec("BEGIN IMMEDIATE"), "");
    // The error names the start of the transaction and not the insert, so the command must ask for
    // the write lock when it begins.
    EXPECT_EQ(write({ insert("h1") }).error(), fmt::format(fmt::runtime(kOfflineDbBegin), "database is locked"));
    ASSERT_EQ(page.exec("COMMIT"), "");
    EXPECT_EQ(write({ insert("h1") }).value(), nullptr);
}

namespace {

// The shell's pool size for blocking work, so that writes could really overlap.
class FullPoolApp : public shell::fakes::FakeApp {
public:
    using FakeApp::FakeApp;
    // write_queue() reaches the pool through app.runtime(), so this override alone moves the
    // command's blocking work onto m_runtime.
    shell::Runtime& runtime() override { return m_runtime; }

private:
    shell::Runtime m_runtime { 2, 8 };
};

}  // namespace

TEST_F(OfflineDb, writes_that_together_outlast_the_busy_time_all_land)
{
    prepare();
    // A second app on the same root resolves the same database file, so rows() of the fixture can
    // check what it wrote.
    FullPoolApp busy(root);
    busy.mutable_context().authority = shell::fakes::grant({ "offline_db_transaction" });
    busy.router().set_commands(shell::CommandTable(offline_db_commands()));
    // Each write counts through a long recursive query while it holds the write lock; together
    // they hold it well past the 5 s that a write waits for another connection's lock.
    const std::string slow = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $2) "
                             "INSERT INTO offline_items (collection, id, data, updated_at) SELECT 'burst', $1, '{}', MAX(i) FROM n";
    std::vector<std::future<Result<Json>>> answers;
    for (int i = 0; i < 8; ++i) {
        // i is captured by value because the loop changes it while the threads run. Everything
        // captured by reference outlives them, since each answer is collected before the test
        // ends.
        answers.push_back(std::async(std::launch::async, [&, i] {
            // $1 is the id, "w0" to "w7", which keeps the rows apart, and $2 is how far the query
            // counts.
            return busy.call("offline_db_transaction",
                { { "dbPath", "sqlite:offline.db" }, { "statements", { { { "query", slow }, { "values", { "w" + std::to_string(i), 2'000'000 } } } } } });
        }));
    }
    for (auto& answer : answers) {
        auto answered = answer.get();
        // Writes that competed for SQLite's lock instead of queueing could run out of busy time
        // and fail here with a locked database.
        EXPECT_TRUE(answered) << answered.error();
    }
    // MAX(i) folds the 2,000,000 counted numbers into a single row, so eight writes leave exactly
    // eight rows.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM offline_items WHERE collection = 'burst'"), Json::parse("[[8]]"));
}
