/*
 * Runs SQL text sent by a page on a SQLite connection and keeps it to a short list of offline
 * tables. open_database installs authorize on the connection, and SQLite consults it while it
 * prepares statements. execute and select both go through run, which puts a call of several
 * statements inside a savepoint, and run_statements, which prepares, binds and steps them one
 * after another. Two thread-local flags tell authorize what is being prepared, so they have to be
 * set just before the SQLite call and cleared right after it, on the same thread.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "error.hpp"
#include "models.hpp"
#include "time_limit.hpp"
#include "core/base64.hpp"
#include "core/utf8.hpp"

namespace pelmora::plugins::sql {
namespace {

// Compares without regard to ASCII case, as SQLite does for its own names. A null value matches
// nothing, which matters because SQLite passes null for authorizer arguments that an action does
// not use.
bool is_one_of(const char* value, std::initializer_list<std::string_view> names)
{
    if (!value)
        return false;
    for (auto name : names) {
        if (sqlite3_stricmp(value, std::string(name).c_str()) == 0)
            return true;
    }
    return false;
}

// Set while a CREATE or ALTER statement is prepared: recording the change reads and writes the
// schema table through nested statements that the authorizer also sees.
enum class SchemaChange { None, Create, Alter };
thread_local SchemaChange t_schema_change = SchemaChange::None;
// Set while the plug-in itself opens or ends the savepoint around a call of several statements.
thread_local bool t_own_savepoint = false;

// Whether the statement at `sql` begins with CREATE or ALTER, after white space and comments.
SchemaChange begins_schema_change(const char* sql, const char* end)
{
    while (sql < end) {
        if (std::isspace(static_cast<unsigned char>(*sql))) {
            ++sql;
        } else if (end - sql >= 2 && sql[0] == '-' && sql[1] == '-') {
            while (sql < end && *sql != '\n')
                ++sql;
        } else if (end - sql >= 2 && sql[0] == '/' && sql[1] == '*') {
            sql += 2;
            while (end - sql >= 2 && !(sql[0] == '*' && sql[1] == '/'))
                ++sql;
            // The search stops with fewer than two characters left when the comment is never
            // closed; the limit at `end` then makes the outer loop finish.
            sql = std::min(end, sql + 2);
        } else {
            break;
        }
    }
    // The word has to end where the match ends, so `created` and `create_x` do not count as
    // CREATE. Asking for more characters than the word has keeps the look at the following
    // character inside the text.
    auto keyword = [&](std::string_view word) {
        return static_cast<std::size_t>(end - sql) > word.size() && sqlite3_strnicmp(sql, word.data(), static_cast<int>(word.size())) == 0
            && !std::isalnum(static_cast<unsigned char>(sql[word.size()])) && sql[word.size()] != '_';
    };
    return keyword("create") ? SchemaChange::Create : keyword("alter") ? SchemaChange::Alter : SchemaChange::None;
}

}  // namespace

// SQLITE_DENY makes the whole prepare fail, so a refused statement never reaches sqlite3_step.
// What `a` and `b` hold depends on the action: reads and writes give the table in `a`, while
// CREATE INDEX and ALTER TABLE give it in `b`.
int authorize(void*, int action, const char* a, const char* b, const char* database, const char*)
{
    // Actions that belong to no database, such as a function call, pass null here and go on to the
    // switch; names in `temp` are refused.
    if (database && sqlite3_stricmp(database, "main") != 0)
        return SQLITE_DENY;
    switch (action) {
    // Allowing SELECT as such gives no access to a table, because the tables it reads are checked
    // separately through SQLITE_READ.
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
        // CREATE TABLE ... AS SELECT would copy what the schema exemption below lets it read.
        return t_schema_change == SchemaChange::Create ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_FUNCTION:
        // fts3_tokenizer answers the address of native code.
        return is_one_of(b, { "load_extension", "fts3_tokenizer" }) ? SQLITE_DENY : SQLITE_OK;
    // SAVEPOINT, RELEASE and ROLLBACK TO all arrive as this action, so a page cannot end the
    // savepoint that run has opened around its call.
    case SQLITE_SAVEPOINT:
        return t_own_savepoint ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_READ:
        // Creating or altering an offline table records the change in the schema table; the
        // CREATE and ALTER checks below decide whether the statement itself may run.
        if (t_schema_change != SchemaChange::None && is_one_of(a, { "sqlite_master", "sqlite_schema" }))
            return SQLITE_OK;
        return a && is_offline_table(a) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_CREATE_TABLE:
        return a && is_offline_table(a) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_REINDEX:
        return t_schema_change != SchemaChange::None ? SQLITE_OK : SQLITE_DENY;  // a new index is filled as it is made
    case SQLITE_CREATE_INDEX:
    case SQLITE_ALTER_TABLE:
        return b && is_offline_table(b) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_PRAGMA:
        if (is_one_of(a, { "journal_mode", "synchronous", "foreign_keys" }))
            return SQLITE_OK;
        if (is_one_of(a, { "table_info" }) && b && is_offline_table(b))
            return SQLITE_OK;
        return SQLITE_DENY;
    // Actions have to be listed above to be allowed. DROP, ATTACH, BEGIN, triggers and views all
    // end here.
    default:
        return SQLITE_DENY;
    }
}

namespace {

// SQLite's message may quote the page's statement ("near \"...\": syntax error").
std::string query_error(std::string_view cause) { return fmt::format(fmt::runtime(kQueryFailed), clipped(cause)); }
// Has to be called before the next SQLite call on `db`, which may replace the message.
std::string query_error(sqlite3* db) { return query_error(sqlite3_errmsg(db)); }

// Finalizes the statement on every way out of a scope, including early returns. A null `stmt`,
// left by a failed prepare or by text holding only a comment, is accepted by sqlite3_finalize.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

}  // namespace

// Turns SQLite's parameter index, counted from 1, into a zero-based place in the page's values. A
// plain `?` has no name and uses its index, so index 2 reads values[1]. A named parameter goes by
// its number instead: in `$2, $1` the first one has index 1 but reads values[1].
Result<std::size_t> parameter_position(sqlite3_stmt* stmt, int index)
{
    const char* name = sqlite3_bind_parameter_name(stmt, index);
    if (!name)
        return static_cast<std::size_t>(index - 1);
    std::string_view digits(name + 1);
    std::size_t position = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), position);
    // from_chars stops at the first character that is not a digit, so the check of `end` is what
    // refuses `$1a`. Names without digits, `$0` and numbers too large for size_t fail here too,
    // and the subtraction below cannot wrap.
    if (ec != std::errc() || end != digits.data() + digits.size() || position == 0)
        return fail(fmt::format(fmt::runtime(kUnsupportedParameter), clipped(name)));
    return position - 1;
}

// Numbers::Real binds integers as floating point, so 3 is stored as 3.0 unless the column's
// affinity changes it. The result is an SQLite code, and the caller turns it into a message.
int bind_value(sqlite3_stmt* stmt, int index, const Json& value, Numbers numbers)
{
    switch (value.type()) {
    case Json::value_t::null:
        return sqlite3_bind_null(stmt, index);
    case Json::value_t::boolean:
        return sqlite3_bind_int(stmt, index, value.get<bool>() ? 1 : 0);
    case Json::value_t::number_integer:
        if (numbers == Numbers::Real)
            return sqlite3_bind_double(stmt, index, value.get<double>());
        return sqlite3_bind_int64(stmt, index, value.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
        auto v = value.get<std::uint64_t>();
        // SQLite integers are signed 64-bit. 9223372036854775807 still fits, while
        // 9223372036854775808 is bound as a double and larger values may lose their low digits.
        if (numbers == Numbers::Real || v > static_cast<std::uint64_t>(INT64_MAX))
            return sqlite3_bind_double(stmt, index, static_cast<double>(v));
        return sqlite3_bind_int64(stmt, index, static_cast<std::int64_t>(v));
    }
    case Json::value_t::number_float:
        return sqlite3_bind_double(stmt, index, value.get<double>());
    case Json::value_t::string: {
        const auto& text = value.get_ref<const std::string&>();
        // SQLITE_TRANSIENT makes SQLite copy the text during the call. The default case depends on
        // this, because its local string is gone before the statement is stepped.
        return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    // Arrays and objects are stored as their JSON text.
    default: {
        auto text = value.dump();
        return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

namespace {

// Each statement of a call is bound from the same array, starting again at the first value.
// Surplus values are ignored, and parameters beyond the array's end stay NULL.
Result<void> bind(sqlite3* db, sqlite3_stmt* stmt, const Json& values)
{
    int count = sqlite3_bind_parameter_count(stmt);
    for (int index = 1; index <= count; ++index) {
        auto position = TRY(parameter_position(stmt, index));
        if (!values.is_array() || position >= values.size())
            continue;  // left NULL
        if (bind_value(stmt, index, values[position], Numbers::AsSent) != SQLITE_OK)
            return fail(query_error(db));
    }
    return {};
}

// The pointers SQLite returns are valid only until the next step, so text and blobs are copied
// into the result here. Blobs become base64 because JSON has no byte type, and NULL becomes JSON
// null.
Json column_value(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(stmt, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, column);
    case SQLITE_TEXT: {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return utf8_lossy(std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))));
    }
    case SQLITE_BLOB: {
        auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        // SQLite returns a null pointer for a blob of length zero.
        return to_base64(std::string_view(data ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))));
    }
    default:
        return nullptr;
    }
}

}  // namespace

// Lets run tell a real second statement from leftovers: after `SELECT 1`, the rest `; -- done`
// holds no statement, while `; SELECT 2` does.
bool has_statement(const char* sql, const char* end)
{
    while (sql < end) {
        std::size_t skipped = 0;
        while (sql + skipped < end && (std::isspace(static_cast<unsigned char>(sql[skipped])) || sql[skipped] == ';'))
            ++skipped;
        sql += skipped;
        if (sql >= end)
            return false;
        if (end - sql >= 2 && sql[0] == '-' && sql[1] == '-') {
            while (sql < end && *sql != '\n')
                ++sql;
            continue;
        }
        if (end - sql >= 2 && sql[0] == '/' && sql[1] == '*') {
            sql += 2;
            while (end - sql >= 2 && !(sql[0] == '*' && sql[1] == '/'))
                ++sql;
            sql = std::min(end, sql + 2);
            continue;
        }
        return true;
    }
    return false;
}

namespace {

// The flag is up only during this call, so savepoint commands in the page's own text are still
// refused.
bool own_statement(sqlite3* db, const char* sql)
{
    t_own_savepoint = true;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    t_own_savepoint = false;
    return rc == SQLITE_OK;
}

template <class OnRow> Result<std::int64_t> run_statements(sqlite3* db, const std::string& query, const Json& values, OnRow on_row);

// Runs every statement of `query` in order, calling `on_row` for each result row. A call of
// several statements runs inside one savepoint: when one of them is refused or fails, none of
// them leaves a change behind.
template <class OnRow> Result<std::int64_t> run(sqlite3* db, const std::string& query, const Json& values, OnRow on_row)
{
    const char* begin = query.c_str();
    const char* end = begin + query.size();
    sqlite3_stmt* first = nullptr;
    const char* tail = nullptr;
    // Only the first statement's extent is needed here; refusals are reported by the real run.
    sqlite3_set_authorizer(db, nullptr, nullptr);
    int prepared = sqlite3_prepare_v2(db, begin, static_cast<int>(end - begin), &first, &tail);
    // The page's text is prepared again in run_statements, and that has to happen with the
    // authorizer back in place.
    sqlite3_set_authorizer(db, authorize, nullptr);
    sqlite3_finalize(first);
    // A first statement that does not prepare counts as a single one; run_statements then meets
    // the same error and reports it.
    bool several = prepared == SQLITE_OK && tail && has_statement(tail, end);
    if (!several || !sqlite3_get_autocommit(db))
        return run_statements(db, query, values, on_row);
    // Outside a transaction SAVEPOINT also starts one, and the RELEASE at the end commits it.
    if (!own_statement(db, "SAVEPOINT pelmora_page_call"))
        return fail(query_error(db));
    auto done = run_statements(db, query, values, on_row);
    if (!done) {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE has to follow
        // to end the transaction. `done` already holds the error text, which these calls could
        // overwrite on `db`.
        own_statement(db, "ROLLBACK TO pelmora_page_call");
        own_statement(db, "RELEASE pelmora_page_call");
        return done;
    }
    if (!own_statement(db, "RELEASE pelmora_page_call"))
        return fail(query_error(db));
    return done;
}

// Walks through the text by the tail pointer that each prepare returns. A later statement is
// prepared only after the earlier ones have run, so it can use a table that they created. The
// result adds up the changed rows of the statements that write.
template <class OnRow> Result<std::int64_t> run_statements(sqlite3* db, const std::string& query, const Json& values, OnRow on_row)
{
    std::int64_t changes = 0;
    const char* rest = query.c_str();
    const char* end = query.c_str() + query.size();
    while (rest < end) {
        Statement statement;
        const char* tail = nullptr;
        t_schema_change = begins_schema_change(rest, end);
        int prepared = sqlite3_prepare_v2(db, rest, static_cast<int>(end - rest), &statement.stmt, &tail);
        t_schema_change = SchemaChange::None;
        if (prepared != SQLITE_OK)
            return fail(query_error(db));
        rest = tail;
        if (!statement.stmt)
            continue;  // white space or a comment
        TRY(bind(db, statement.stmt, values));
        // Made anew for each statement, so the time limit applies to each one and not to the whole
        // call. It is destroyed before `statement`, which puts the plain busy timeout back.
        StatementTimeLimit limit(db);
        for (;;) {
            int rc = sqlite3_step(statement.stmt);
            if (rc == SQLITE_ROW) {
                on_row(statement.stmt);
                continue;
            }
            if (rc != SQLITE_DONE)
                return fail(query_error(limit.failure()));
            break;
        }
        // sqlite3_changes64 keeps the count of the last INSERT, UPDATE or DELETE, and a SELECT
        // does not reset it. Without this test an INSERT of 2 rows followed by a SELECT would
        // count 4.
        if (!sqlite3_stmt_readonly(statement.stmt))
            changes += sqlite3_changes64(db);
    }
    return changes;
}

}  // namespace

bool is_offline_table(std::string_view name)
{
    // Nothing here is destroyed at exit: a query still running on a connection's thread while the
    // process ends would otherwise read a table list that is being torn down.
    static constexpr std::array<std::string_view, 2> tables { "offline_items", "offline_collection_metadata" };
    // The match is exact, unlike in is_one_of: `Offline_Items` is not found.
    return std::find(tables.begin(), tables.end(), name) != tables.end();
}

// The caller owns the returned connection and has to close it. SQLITE_OPEN_NOMUTEX leaves out
// SQLite's own locking, so two threads must not use the connection at the same time.
Result<sqlite3*> open_database(const std::string& file)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, and it holds the
        // detailed message. The text is copied before the close releases it.
        std::string cause = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        return fail(cause);
    }
    sqlite3_extended_result_codes(db, 1);
    // StatementTimeLimit replaces this wait with its own handler while a statement runs and sets
    // it again afterwards.
    sqlite3_busy_timeout(db, static_cast<int>(kBusyTime.count()));
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_set_authorizer(db, authorize, nullptr);
    return db;
}

// Result rows are dropped. `lastInsertId` belongs to the connection and not to this call, so
// without a new insert it still gives the earlier row id, or 0 if there was none.
Result<Json> execute(sqlite3* db, const std::string& query, const Json& values)
{
    auto changes = TRY(run(db, query, values, [](sqlite3_stmt*) {}));
    return Json { { "rowsAffected", changes }, { "lastInsertId", sqlite3_last_insert_rowid(db) } };
}

// Rows of all statements in the call end up in one array. Columns are keyed by name, so when two
// share a name the later one replaces the earlier.
Result<Json> select(sqlite3* db, const std::string& query, const Json& values)
{
    Json rows = Json::array();
    auto done = run(db, query, values, [&](sqlite3_stmt* stmt) {
        Json row = Json::object();
        for (int column = 0; column < sqlite3_column_count(stmt); ++column)
            row[sqlite3_column_name(stmt, column)] = column_value(stmt, column);
        rows.push_back(std::move(row));
    });
    if (!done)
        return fail(done.error());
    return rows;
}

}  // namespace pelmora::plugins::sql
