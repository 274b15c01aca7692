#pragma once

#include <chrono>
#include <string>

#include <sqlite3.h>

namespace pelmora::plugins::sql {

// How long one statement from the page may run. The offline store's statements take
// milliseconds; one that runs for seconds is unbounded (a recursive query without a limit) and
// would hold its connection, and every write queued behind it, for good.
inline constexpr std::chrono::milliseconds kStatementTimeLimit { 5000 };

// How long a statement waits for a lock that another connection holds.
inline constexpr std::chrono::milliseconds kBusyTime { 5000 };

// While it lives, the statement stepped on `db` is interrupted once it has run for `limit`; it
// then fails with SQLITE_INTERRUPT and `failure` gives the time limit as its cause. Time spent
// waiting for another connection's lock does not count, and the wait itself stays bounded by
// kBusyTime.
class StatementTimeLimit {
public:
    explicit StatementTimeLimit(sqlite3* db, std::chrono::milliseconds limit = kStatementTimeLimit);
    ~StatementTimeLimit();
    StatementTimeLimit(const StatementTimeLimit&) = delete;
    StatementTimeLimit& operator=(const StatementTimeLimit&) = delete;

    // SQLite's message for the statement's failure, or the time limit when it ended the statement.
    std::string failure() const;

private:
    using Clock = std::chrono::steady_clock;
    static int on_progress(void* self);
    static int on_busy(void* self, int attempt);

    sqlite3* m_db;
    std::chrono::milliseconds m_limit;
    Clock::time_point m_deadline;
    Clock::time_point m_wait_started;
    bool m_expired = false;
};

}  // namespace pelmora::plugins::sql
