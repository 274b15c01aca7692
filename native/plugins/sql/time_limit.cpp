#include "time_limit.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "error.hpp"

namespace pelmora::plugins::sql {
namespace {

// The clock is read once per this many virtual-machine steps: often enough to stop within
// milliseconds of the limit, rarely enough to cost nothing measurable.
constexpr int kStepsBetweenChecks = 1000;

// Pauses between attempts at a busy lock: short at first, so a lock that is about to be released
// costs little, then longer, so a long wait does not spin.
constexpr std::array<int, 12> kBusyPausesMs { 1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100 };

}  // namespace

StatementTimeLimit::StatementTimeLimit(sqlite3* db, std::chrono::milliseconds limit)
    : m_db(db)
    , m_limit(limit)
    , m_deadline(Clock::now() + limit)
{
    sqlite3_progress_handler(m_db, kStepsBetweenChecks, on_progress, this);
    sqlite3_busy_handler(m_db, on_busy, this);
}

StatementTimeLimit::~StatementTimeLimit()
{
    sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    sqlite3_busy_timeout(m_db, static_cast<int>(kBusyTime.count()));
}

std::string StatementTimeLimit::failure() const
{
    if (m_expired && sqlite3_errcode(m_db) == SQLITE_INTERRUPT)
        return fmt::format(fmt::runtime(kTimeLimitReached), m_limit.count());
    return sqlite3_errmsg(m_db);
}

int StatementTimeLimit::on_progress(void* self)
{
    auto* limit = static_cast<StatementTimeLimit*>(self);
    if (Clock::now() >= limit->m_deadline)
        limit->m_expired = true;
    return limit->m_expired ? 1 : 0;
}

int StatementTimeLimit::on_busy(void* self, int attempt)
{
    auto* limit = static_cast<StatementTimeLimit*>(self);
    auto now = Clock::now();
    if (attempt == 0)
        limit->m_wait_started = now;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(kBusyTime - (now - limit->m_wait_started));
    if (left.count() <= 0)
        return 0;
    auto pause = std::min<std::int64_t>(kBusyPausesMs[std::min<std::size_t>(attempt, kBusyPausesMs.size() - 1)], left.count());
    sqlite3_sleep(static_cast<int>(pause));
    // The statement did not run while it waited, so the wait moves its deadline.
    limit->m_deadline += Clock::now() - now;
    return 1;
}

}  // namespace pelmora::plugins::sql
