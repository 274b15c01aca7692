#include <memory>
#include <map>

#include <fmt/format.h>
#include <sqlite3.h>

#include "offline_db.hpp"
#include "offline_db_errors.hpp"
#include "core/utf8.hpp"
#include "plugins/sql/models.hpp"
#include "plugins/sql/time_limit.hpp"

namespace pelmora::app {
namespace stdfs = std::filesystem;
namespace {

constexpr std::string_view kScheme = "sqlite:";
constexpr std::string_view kFileName = "offline.db";

std::string with_cause(std::string_view text, std::string_view cause) { return fmt::format(fmt::runtime(text), cause); }

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

struct FinalizeStatement {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// The page's statements may only read and write rows of the offline tables. Transaction control,
// savepoints, pragmas and schema changes stay with this command: a page "COMMIT" or "ROLLBACK"
// would split the one transaction that makes a write land whole.
int authorize_write(void* unused, int action, const char* a, const char* b, const char* database, const char* trigger)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return plugins::sql::authorize(unused, action, a, b, database, trigger);
    default:
        return SQLITE_DENY;
    }
}

// The command's own statements (connection settings, BEGIN, COMMIT, ROLLBACK) are the only ones
// prepared without the check.
bool run_unchecked(sqlite3* db, const char* sql)
{
    sqlite3_set_authorizer(db, nullptr, nullptr);
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_set_authorizer(db, authorize_write, nullptr);
    return rc == SQLITE_OK;
}

Result<void> run_own(sqlite3* db, const char* sql, std::string_view failure)
{
    if (!run_unchecked(db, sql))
        return fail(with_cause(failure, sqlite3_errmsg(db)));
    return {};
}

// The SQL plug-in's opener (no extensions, no attached databases, a 5 s wait for locks), then WAL
// and foreign keys. SQLite opens lazily, so a file that is no database fails here too.
Result<Database> open(const stdfs::path& file)
{
    auto handle = plugins::sql::open_database(file.string());
    if (!handle)
        return fail(with_cause(kOfflineDbOpen, handle.error()));
    Database db(*handle);
    sqlite3_set_authorizer(db.get(), authorize_write, nullptr);
    TRY(run_own(db.get(), "PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON", kOfflineDbOpen));
    return db;
}

// Every number binds as REAL, whatever its JSON form: SQLite's column affinity turns an integral
// REAL in an INTEGER column back into an integer.
Result<void> bind(sqlite3* db, sqlite3_stmt* stmt, const Json* values)
{
    int count = sqlite3_bind_parameter_count(stmt);
    for (int index = 1; index <= count; ++index) {
        auto position = TRY(plugins::sql::parameter_position(stmt, index));
        if (!values || position >= values->size())
            continue;  // left NULL
        if (plugins::sql::bind_value(stmt, index, (*values)[position], plugins::sql::Numbers::Real) != SQLITE_OK)
            return fail(sqlite3_errmsg(db));
    }
    return {};
}

// A batch repeats a few queries many times (one upsert per record): each query is prepared and
// checked once per call and then reused.
class PreparedQueries {
public:
    explicit PreparedQueries(sqlite3* db)
        : m_db(db)
    {
    }

    // Null for a query without a statement (only white space or comments).
    Result<sqlite3_stmt*> get(std::string_view query)
    {
        if (auto found = m_prepared.find(query); found != m_prepared.end())
            return found->second.get();
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        const char* end = query.data() + query.size();
        int rc = sqlite3_prepare_v3(m_db, query.data(), static_cast<int>(query.size()), SQLITE_PREPARE_PERSISTENT, &raw, &tail);
        Statement stmt(raw);
        if (rc != SQLITE_OK)
            return fail(sqlite3_errmsg(m_db));
        if (tail && plugins::sql::has_statement(tail, end))
            return fail(std::string(kOfflineDbOneStatement));
        return m_prepared.emplace(std::string(query), std::move(stmt)).first->second.get();
    }

private:
    sqlite3* m_db;
    std::map<std::string, Statement, std::less<>> m_prepared;
};

Result<void> execute(sqlite3* db, PreparedQueries& prepared, const OfflineSqlStatement& statement, std::chrono::milliseconds time_limit)
{
    auto* stmt = TRY(prepared.get(statement.query));
    if (!stmt)
        return {};
    sqlite3_clear_bindings(stmt);
    TRY(bind(db, stmt, statement.values));
    plugins::sql::StatementTimeLimit limit(db, time_limit);
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(stmt);
    auto failure = rc == SQLITE_DONE ? std::string() : limit.failure();
    // Resetting keeps the reused statement from holding the transaction's read state open.
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        return fail(std::move(failure));
    return {};
}

Result<void> apply(sqlite3* db, const std::vector<OfflineSqlStatement>& statements, std::chrono::milliseconds time_limit)
{
    PreparedQueries prepared(db);
    for (const auto& statement : statements) {
        auto done = execute(db, prepared, statement, time_limit);
        if (!done)
            // SQLite's message may quote the statement.
            return fail(with_cause(kOfflineDbExecute, clipped(done.error())));
    }
    return {};
}

}  // namespace

Result<stdfs::path> offline_db_file(const shell::Paths& paths, std::string_view db_path)
{
    if (!db_path.starts_with(kScheme))
        return fail(std::string(kOfflineDbNoScheme));
    if (db_path.substr(kScheme.size()) != kFileName)
        return fail(std::string(kOfflineDbPathNotAllowed));
    auto directory = paths.app_config();
    if (!directory)
        return fail(with_cause(kOfflineDbNoConfigDir, directory.error()));
    return *directory / kFileName;
}

Result<void> run_offline_db_transaction(const stdfs::path& file, const std::vector<OfflineSqlStatement>& statements, std::chrono::milliseconds time_limit)
{
    std::error_code ec;
    stdfs::create_directories(file.parent_path(), ec);
    if (ec)
        return fail(with_cause(kOfflineDbCreateConfigDir, ec.message()));
    auto db = TRY(open(file));
    TRY(run_own(db.get(), "PRAGMA synchronous = NORMAL", kOfflineDbConfigure));
    // IMMEDIATE takes the write lock at once (waiting up to the busy time for another writer), so
    // no statement of the batch can fail later for want of it.
    TRY(run_own(db.get(), "BEGIN IMMEDIATE", kOfflineDbBegin));
    auto done = apply(db.get(), statements, time_limit);
    if (done)
        done = run_own(db.get(), "COMMIT", kOfflineDbCommit);
    // A failed COMMIT can leave the transaction open; some errors end it by themselves.
    if (!done && !sqlite3_get_autocommit(db.get()))
        run_unchecked(db.get(), "ROLLBACK");
    return done;
}

}  // namespace pelmora::app
