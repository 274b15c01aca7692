/*
 * Runs the jobs of a connection one at a time on its own thread. Posting and closing append to a
 * queue under the mutex, while the worker takes jobs from the front and runs them without the
 * lock, so a job may post again. Once closing is set, no job is added, but those already queued
 * still run.
 */
#include "models.hpp"

#include "core/panic.hpp"

namespace pelmora::plugins::sql {

// The worker starts at once, so `m_worker` must stay the last member: the mutex, queue and flag
// have to exist before it uses them.
Connection::Connection()
    : m_worker([this] { run(); })
{
}

// Waits for the queued jobs, so it must not run on the worker itself. The handle is closed here
// only if no close job did so and cleared it.
Connection::~Connection()
{
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    if (handle)
        sqlite3_close_v2(handle);
}

void Connection::post(Job job)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_closing) {
            m_jobs.push_back(std::move(job));
            m_wake.notify_one();
            return;
        }
    }
    // Refused jobs still run, with null and on the caller's thread, so that their calls get an
    // answer.
    job(nullptr);
}

void Connection::close(std::function<void()> done)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_closing) {
            // Queued last and under the same lock that sets the flag, so no statement can slip in
            // behind it.
            m_jobs.push_back([this, done = std::move(done)](sqlite3* db) {
                if (db)
                    sqlite3_close_v2(db);
                handle = nullptr;
                done();
            });
            m_closing = true;
            m_wake.notify_one();
            return;
        }
    }
    // A repeated close answers at once, perhaps before the first one's job has run.
    done();
}

void Connection::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return !m_jobs.empty() || m_closing; });
            // Woken with an empty queue means closing; while jobs remain, the worker carries on.
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // A failing job ends only its own call; the connection goes on.
        catch_panic([&] { job(handle); });
    }
}

}  // namespace pelmora::plugins::sql
