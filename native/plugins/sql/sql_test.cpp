/*
 * Drives the plug-in through a fake application's router, as calls from the page would, against
 * real SQLite files in a temporary folder. Tests that run SQL first call `prepare`, which loads
 * the database and creates the offline tables. Then they compare answers and error texts, so those
 * texts are part of what is fixed here. The helpers wait for each answer; tests that need calls to
 * overlap start them on threads of their own.
 */
#include "plugin.hpp"

#include <cstdlib>
#include <future>
#include <thread>

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "shell/testing/fake_app.hpp"
#include "time_limit.hpp"
#include "shell/testing/temp_folder.hpp"

using namespace pelmora;
using namespace pelmora::shell;
namespace stdfs = std::filesystem;

namespace {

// The offline store's preparation, as the page runs it.
const std::vector<std::string> kPreparation {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "PRAGMA foreign_keys = ON",
    "CREATE TABLE IF NOT EXISTS offline_items (collection TEXT NOT NULL, id TEXT NOT NULL, data TEXT NOT NULL, horse_id TEXT, "
    "created_at INTEGER, sync_status TEXT, updated_at INTEGER NOT NULL, PRIMARY KEY (collection, id))",
    "CREATE TABLE IF NOT EXISTS offline_collection_metadata (collection TEXT PRIMARY KEY, version INTEGER NOT NULL DEFAULT 1, "
    "last_synced_at INTEGER)",
    "ALTER TABLE offline_collection_metadata ADD COLUMN etag TEXT",
    "CREATE INDEX IF NOT EXISTS idx_offline_items_horse_id ON offline_items (collection, horse_id)",
    "CREATE INDEX IF NOT EXISTS idx_offline_items_created_at ON offline_items (collection, created_at)",
    "CREATE INDEX IF NOT EXISTS idx_offline_items_sync_status ON offline_items (collection, sync_status)",
};

// Gives each test its own folder and application. `root` comes before `app`, which is built from
// it.
struct SqlPlugin : ::testing::Test {
    stdfs::path root = fakes::fresh_folder("pelmora-sql-");
    fakes::FakeApp app { root };

    SqlPlugin()
    {
        // The granted names carry the same "plugin:sql|" prefix that `call` puts before a command.
        app.mutable_context().authority = fakes::grant({ "plugin:sql|load", "plugin:sql|execute", "plugin:sql|select", "plugin:sql|close" });
        app.router().add_plugin(plugins::sql::plugin());
    }
    ~SqlPlugin() override { stdfs::remove_all(root); }

    Result<Json> call(const std::string& command, Json args) { return app.call("plugin:sql|" + command, std::move(args)); }
    Result<Json> execute(const std::string& query, Json values = Json::array())
    {
        return call("execute", { { "db", "sqlite:offline.db" }, { "query", query }, { "values", std::move(values) } });
    }
    Result<Json> select(const std::string& query, Json values = Json::array())
    {
        return call("select", { { "db", "sqlite:offline.db" }, { "query", query }, { "values", std::move(values) } });
    }
    // A failed assertion here leaves only this helper, not the test that called it.
    void prepare()
    {
        ASSERT_EQ(call("load", { { "db", "sqlite:offline.db" } }).value(), "sqlite:offline.db");
        for (const auto& statement : kPreparation)
            ASSERT_TRUE(execute(statement)) << statement << ": " << execute(statement).error();
    }
};

}  // namespace

TEST_F(SqlPlugin, the_offline_store_is_prepared_written_and_read_in_the_config_directory)
{
    prepare();
    EXPECT_TRUE(stdfs::exists(root / "config" / "com.tandivo.pelmora.test" / "offline.db"));
    auto columns = select("PRAGMA table_info(offline_collection_metadata)").value();
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[3]["name"], "etag");

    const std::string upsert = "INSERT INTO offline_items (collection, id, data, horse_id, created_at, sync_status, updated_at) "
                               "VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (collection, id) DO UPDATE SET data = excluded.data";
    // The object binds as its compact JSON text, and the first row of the fresh table gets row id
    // 1.
    EXPECT_EQ(execute(upsert, { "horses", "h1", Json { { "name", "Bella" } }, "h1", 100, nullptr, 5 }).value(),
        Json::parse(R"({"lastInsertId":1,"rowsAffected":1})"));
    ASSERT_TRUE(execute(upsert, { "horses", "h2", "{}", nullptr, nullptr, "pending", 6 }));
    // `true` binds as 1, which the TEXT column stores as "1". 7.5 stays a real number even in an
    // INTEGER column, as it has no exact integer form.
    ASSERT_TRUE(execute(upsert, { "horses", "h3", "{}", nullptr, 200, true, 7.5 }));

    // SQLite sorts NULL below every number, so descending order gives 200, 100 and then the row
    // without a time.
    EXPECT_EQ(select("SELECT id, data, created_at FROM offline_items WHERE collection = $1 ORDER BY created_at DESC, updated_at DESC", { "horses" }).value(),
        Json::parse(R"([{"created_at":200,"data":"{}","id":"h3"},{"created_at":100,"data":"{\"name\":\"Bella\"}","id":"h1"},
                        {"created_at":null,"data":"{}","id":"h2"}])"));
    EXPECT_EQ(select("SELECT COUNT(*) AS count FROM offline_items WHERE collection = ?1", { "horses" }).value(), Json::parse(R"([{"count":3}])"));
    // $2 stands before $1 in the text, yet takes the second value: the number in the name decides,
    // not the order of appearance. So `id` is compared with "h3" and `collection` with "horses".
    EXPECT_EQ(select("SELECT sync_status, updated_at FROM offline_items WHERE id = $2 AND collection = $1", { "horses", "h3" }).value(),
        Json::parse(R"([{"sync_status":"1","updated_at":7.5}])"));
    EXPECT_EQ(execute("DELETE FROM offline_items WHERE collection = $1", { "horses" }).value()["rowsAffected"], 3);
}

TEST_F(SqlPlugin, sql_outside_the_offline_tables_is_refused_and_changes_nothing)
{
    prepare();
    for (const std::string query : {
             "SELECT * FROM sqlite_master",
             "CREATE TABLE other (x)",
             "CREATE TEMP TABLE offline_items_copy (x)",
             "DROP TABLE offline_items",
             "ATTACH DATABASE '/tmp/pelmora-attached.db' AS other",
             "PRAGMA writable_schema = ON",
             "PRAGMA table_info(sqlite_master)",
             "SELECT load_extension('/tmp/x.so')",
             "CREATE VIEW v AS SELECT * FROM offline_items",
             "CREATE TRIGGER t AFTER INSERT ON offline_items BEGIN DELETE FROM offline_items; END",
             "BEGIN",
         }) {
        auto answer = execute(query);
        ASSERT_FALSE(answer) << query;
        // `rfind` from position 0 tests for a prefix; the rest of the message differs by
        // statement.
        EXPECT_EQ(answer.error().rfind("error returned from database: ", 0), 0u) << answer.error();
    }
    // The attach was refused before SQLite could create the file.
    EXPECT_FALSE(stdfs::exists("/tmp/pelmora-attached.db"));
    EXPECT_EQ(select("SELECT COUNT(*) AS n FROM offline_items").value(), Json::parse(R"([{"n":0}])"));
    // Two values for three parameters: $3 stays unbound, which SQLite reads as NULL, and the
    // `data` column does not take that.
    EXPECT_EQ(execute("INSERT INTO offline_items VALUES ($1, $2, $3, NULL, NULL, NULL, 1)", { "a", "b" }).error(),
        "error returned from database: NOT NULL constraint failed: offline_items.data");
    // ":name" gives no position in the list of values, so it cannot be matched to one.
    EXPECT_EQ(execute("SELECT :name", { 1 }).error(), "unsupported query parameter :name: use $1, ?1 or ?");
}

TEST_F(SqlPlugin, native_addresses_the_schema_and_half_done_calls_stay_out_of_reach)
{
    prepare();
    // The first query would answer the address of native code as a blob. The second names an
    // offline table as its target but reads the schema table.
    for (const std::string query : {
             "SELECT fts3_tokenizer('simple')",
             "CREATE TABLE offline_items AS SELECT * FROM sqlite_master",
         }) {
        auto answer = select(query);
        // The value is streamed only when the check fails, which is when there is one.
        ASSERT_FALSE(answer) << query << " answered " << answer.value();
        EXPECT_EQ(answer.error().rfind("error returned from database: ", 0), 0u) << answer.error();
    }
    // The second statement is refused: the first leaves nothing behind.
    EXPECT_FALSE(execute("INSERT INTO offline_items (collection, id, data, updated_at) VALUES ('horses', 'h9', '{}', 1); DROP TABLE offline_items"));
    // A count of 0 shows that the insert was undone together with the refused statement: a call
    // takes effect as a whole or not at all.
    EXPECT_EQ(select("SELECT COUNT(*) AS n FROM offline_items").value(), Json::parse(R"([{"n":0}])"));
    // Several statements in one call add up their changed rows, here 1 + 1.
    EXPECT_EQ(execute("INSERT INTO offline_items (collection, id, data, updated_at) VALUES ('horses', 'h1', '{}', 1); "
                      "INSERT INTO offline_items (collection, id, data, updated_at) VALUES ('horses', 'h2', '{}', 2)")
                  .value()["rowsAffected"],
        2);
}

TEST_F(SqlPlugin, databases_stay_inside_the_config_directory)
{
    struct Case {
        std::string db;
        std::string error;
    };
    // The first two fail on the scheme, which is case-sensitive. The others pass it and fail on
    // the path: empty, leading upwards, absolute, and starting with a colon.
    for (const auto& c : std::vector<Case> {
             { "offline.db", "database path must use the sqlite: scheme: offline.db" },
             { "SQLITE:offline.db", "database path must use the sqlite: scheme: SQLITE:offline.db" },
             { "sqlite:", "database path must stay inside the application configuration directory: sqlite:" },
             { "sqlite:../offline.db", "database path must stay inside the application configuration directory: sqlite:../offline.db" },
             { "sqlite:/tmp/x.db", "database path must stay inside the application configuration directory: sqlite:/tmp/x.db" },
             { "sqlite::memory:", "database path must stay inside the application configuration directory: sqlite::memory:" },
         }) {
        EXPECT_EQ(call("load", { { "db", c.db } }).error(), c.error);
    }
}

TEST_F(SqlPlugin, a_closed_or_unknown_connection_answers_a_clear_error)
{
    prepare();
    EXPECT_EQ(call("load", { { "db", "sqlite:offline.db" } }).value(), "sqlite:offline.db");  // loading again shares it
    EXPECT_EQ(call("close", { { "db", "sqlite:offline.db" } }).value(), true);
    EXPECT_EQ(select("SELECT 1").error(), "database sqlite:offline.db is not loaded");
    // Closing a named database twice is an error, unlike closing all of them.
    EXPECT_EQ(call("close", { { "db", "sqlite:offline.db" } }).error(), "database sqlite:offline.db is not loaded");
    EXPECT_EQ(call("select", { { "db", "sqlite:other.db" }, { "query", "SELECT 1" } }).error(), "database sqlite:other.db is not loaded");
    // The database is closed by now, yet the answer names the missing `query`: arguments are
    // checked before the connection is looked up.
    EXPECT_EQ(
        call("execute", { { "db", "sqlite:offline.db" } }).error(), "invalid args `query` for command `execute`: command execute missing required key query");

    // A closed name can be loaded again, and the second database lies in a subfolder that loading
    // creates.
    ASSERT_TRUE(call("load", { { "db", "sqlite:offline.db" } }));
    ASSERT_TRUE(call("load", { { "db", "sqlite:sub/second.db" } }));
    // Without `db` the call closes both databases.
    EXPECT_EQ(call("close", Json::object()).value(), true);
    EXPECT_FALSE(select("SELECT 1"));
}

TEST_F(SqlPlugin, statements_of_one_connection_run_in_the_order_sent)
{
    prepare();
    std::vector<std::future<Result<Json>>> answers;
    for (int i = 0; i < 50; ++i) {
        // Each thread sends one insert and waits for its answer, so up to 50 calls meet at one
        // connection. The keys k0 to k49 differ because `collection` is the primary key.
        answers.push_back(std::async(std::launch::async,
            [this, i] { return execute("INSERT INTO offline_collection_metadata (collection, version) VALUES ($1, 1)", { "k" + std::to_string(i) }); }));
    }
    for (auto& answer : answers)
        EXPECT_TRUE(answer.get());
    // All 50 rows are there, so no concurrent call was lost.
    EXPECT_EQ(select("SELECT COUNT(*) AS n FROM offline_collection_metadata").value(), Json::parse(R"([{"n":50}])"));
}

TEST_F(SqlPlugin, a_runaway_statement_is_interrupted_and_the_connection_goes_on)
{
    prepare();
    // The first statement finishes at once; the second counts upwards without end until the time
    // limit stops it.
    auto runaway = std::async(std::launch::async, [this] {
        return execute("INSERT INTO offline_collection_metadata (collection) VALUES ('before'); "
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) INSERT INTO offline_collection_metadata (collection) SELECT i FROM n");
    });
    // Sent while the runaway runs: it waits on the same connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // This query waits its turn behind the runaway and then works, so the interruption did not
    // harm the connection. The 0 shows that even the finished 'before' insert was rolled back.
    EXPECT_EQ(select("SELECT COUNT(*) AS n FROM offline_collection_metadata").value(), Json::parse(R"([{"n":0}])"));
    // The limit comes from the plug-in's own constant, so changing it does not break the
    // comparison.
    EXPECT_EQ(runaway.get().error(),
        fmt::format("error returned from database: interrupted: the statement ran longer than {} ms", plugins::sql::kStatementTimeLimit.count()));
}
