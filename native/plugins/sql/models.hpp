#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <sqlite3.h>

#include "core/json.hpp"
#include "core/result.hpp"

namespace pelmora::plugins::sql {

// Wire records: execute answers {rowsAffected, lastInsertId}; select answers a list of rows, each an
// object from column name to value (INTEGER and REAL as numbers, TEXT as text, BLOB as base64
// text, NULL as null). Values bind positionally to $1, ?1 or ?: null as NULL, booleans as 1/0,
// integers as INTEGER, other numbers as REAL, text as TEXT, lists and objects as their compact JSON
// text.

// One open database with its own worker thread: every statement of the connection runs there, in
// the order the page sent it.
class Connection {
public:
    // The job gets the open handle, or null once the connection is closed.
    using Job = std::function<void(sqlite3*)>;

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void post(Job job);
    // Closes the database after the jobs already posted, stops taking jobs, then calls `done`.
    void close(std::function<void()> done);

    // Set once by the open job on the worker.
    sqlite3* handle = nullptr;

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_closing = false;
    std::thread m_worker;
};

// The page's open databases, by the connection text they were loaded with ("sqlite:offline.db").
struct Connections {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Connection>> open;
};

// The tables that SQL from the page may touch.
bool is_offline_table(std::string_view name);

// SQL from the page may read and write the offline tables, create them with their indexes, add a
// column to them, and set the three connection pragmas; everything else is refused while the
// statement is prepared. open_database installs it; a caller that allows less delegates to it.
int authorize(void* unused, int action, const char* a, const char* b, const char* database, const char* trigger);

// Whether `sql` up to `end` holds anything but white space, comments and semicolons.
bool has_statement(const char* sql, const char* end);

// The position in a call's `values` of parameter `index` of `stmt`: "?" counts in order, "?N",
// "$N", ":N" and "@N" name their position; other names are refused.
Result<std::size_t> parameter_position(sqlite3_stmt* stmt, int index);

// How numbers bind: as sent (integers as INTEGER, other numbers as REAL), or every one as REAL.
enum class Numbers { AsSent, Real };

// Binds one value to parameter `index` by the rule above; answers SQLite's result code.
int bind_value(sqlite3_stmt* stmt, int index, const Json& value, Numbers numbers);

// Opens (creating when missing) and configures a database for SQL from the page: the authorizer,
// no extensions, no attached databases, a 5 s wait for locks.
Result<sqlite3*> open_database(const std::string& file);

Result<Json> execute(sqlite3* db, const std::string& query, const Json& values);
Result<Json> select(sqlite3* db, const std::string& query, const Json& values);

}  // namespace pelmora::plugins::sql
