/*
 * Turns the page's load, execute, select and close calls into jobs on the worker thread of the
 * database concerned. Loading enters the connection in the shared table and posts the opening as
 * its first job, so later statements queue behind it. Closing takes the connection out of the
 * table first and then waits until its queued jobs are done. The table's mutex covers only
 * look-ups and changes of the map and is released before a call waits.
 */
#include "commands.hpp"

#include <filesystem>

#include <asio/post.hpp>

#include <fmt/format.h>

#include "error.hpp"
#include "core/utf8.hpp"
#include "shell/completion.hpp"

namespace pelmora::plugins::sql {
namespace stdfs = std::filesystem;
namespace {

constexpr std::string_view kScheme = "sqlite:";

// "sqlite:<path>", the path relative to the application configuration directory and never
// leaving it.
Result<stdfs::path> database_file(shell::AppHandle& app, const std::string& db)
{
    // The match is exact and only at the start, so "SQLITE:offline.db" is refused.
    if (db.rfind(kScheme, 0) != 0)
        return fail(fmt::format(fmt::runtime(kNoScheme), clipped(db)));
    stdfs::path relative(db.substr(kScheme.size()));
    // A zero byte would cut the path short in a C interface, and the last test catches names such
    // as "sqlite::memory:". For a bare "sqlite:" that index is the string's end, which reads as a
    // zero character.
    bool escapes = relative.empty() || relative.is_absolute() || db.find('\0') != std::string::npos || db[kScheme.size()] == ':';
    // Any ".." part is refused, even in "a/../b.db", which would end up inside the directory.
    for (const auto& part : relative) {
        if (part == "..")
            escapes = true;
    }
    if (escapes)
        return fail(fmt::format(fmt::runtime(kPathNotAllowed), clipped(db)));
    auto directory = app.paths().app_config();
    if (!directory)
        return fail(fmt::format(fmt::runtime(kNoConfigDir), directory.error()));
    auto file = *directory / relative;
    std::error_code ec;
    // Makes subfolders named in the text, such as "sub" for "sqlite:sub/second.db". Folders that
    // already exist are no error.
    stdfs::create_directories(file.parent_path(), ec);
    if (ec)
        return fail(fmt::format(fmt::runtime(kOpenFailed), clipped(db), ec.message()));
    return file;
}

// Answers null for an unknown name. The returned pointer shares ownership, so the connection
// outlives the lock even when a close removes it from the table meanwhile.
std::shared_ptr<Connection> find(Connections& connections, const std::string& db)
{
    std::lock_guard lock(connections.mutex);
    auto it = connections.open.find(db);
    return it == connections.open.end() ? nullptr : it->second;
}

// Closes a connection taken out of the table. The connection object is released on the pool for
// blocking work, since its worker thread cannot join itself.
void close_connection(shell::AppHandle& app, std::shared_ptr<Connection> connection, std::function<void()> done)
{
    auto* raw = connection.get();
    // The callback must be copyable and yet give its reference away, so the pointer sits in a
    // shared holder. Emptying the holder from the worker leaves no owner in the closure that the
    // worker destroys.
    auto holder = std::make_shared<std::shared_ptr<Connection>>(std::move(connection));
    raw->close([&app, holder, done = std::move(done)] {
        asio::post(app.runtime().blocking_pool(), [connection = std::move(*holder)]() mutable { connection.reset(); });
        done();
    });
}

asio::awaitable<Result<Json>> load(shell::Call& call, std::shared_ptr<Connections> connections)
{
    auto db = CO_TRY(call.args.required<std::string>("db"));
    auto file = CO_TRY(database_file(call.app, db));

    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(connections->mutex);
        // The database may still be opening at this point; statements sent after this answer wait
        // behind the open job.
        if (connections->open.count(db))
            co_return Json(db);
        connection = std::make_shared<Connection>();
        // Entered under the same lock as the check, so two loads of one text share a connection.
        // The key is the text as sent: "sqlite:a.db" and "sqlite:./a.db" give two connections to
        // one file.
        connections->open.emplace(db, connection);
    }
    auto* raw = connection.get();
    auto& app = call.app;
    co_return co_await shell::completion<Result<Json>>([&](auto done) {
        // The job holds only the raw pointer, as an owner inside the connection's own queue would
        // keep it alive. The coroutine's `connection` holds it while waiting.
        raw->post([raw, &app, connections, name = db, path = file.string(), done](sqlite3*) {
            auto handle = open_database(path);
            if (handle) {
                raw->handle = *handle;
                return done(Json(name));
            }
            std::shared_ptr<Connection> failed;
            {
                std::lock_guard lock(connections->mutex);
                auto it = connections->open.find(name);
                // A close and a new load may have put another connection under this name since,
                // and that one must stay.
                if (it != connections->open.end() && it->second.get() == raw) {
                    failed = std::move(it->second);
                    connections->open.erase(it);
                }
            }
            // Released on the pool: the last owner must not be this worker.
            asio::post(app.runtime().blocking_pool(), [failed = std::move(failed)]() mutable { failed.reset(); });
            done(fail(fmt::format(fmt::runtime(kOpenFailed), clipped(name), handle.error())));
        });
    });
}

using Statement = Result<Json> (*)(sqlite3*, const std::string&, const Json&);

// Runs one execute or select on the connection's worker and answers with its result; missing
// `values` become an empty list.
asio::awaitable<Result<Json>> statement(shell::Call& call, std::shared_ptr<Connections> connections, Statement run)
{
    auto db = CO_TRY(call.args.required<std::string>("db"));
    auto query = CO_TRY(call.args.required<std::string>("query"));
    auto values = CO_TRY(call.args.optional<Json>("values"));
    auto connection = find(*connections, db);
    if (!connection)
        co_return fail(fmt::format(fmt::runtime(kNotLoaded), clipped(db)));
    co_return co_await shell::completion<Result<Json>>([&](auto done) {
        connection->post([name = db, query = std::move(query), values = values.value_or(Json::array()), done, run](sqlite3* handle) {
            // The handle is null when the connection was closed after the look-up above, or when
            // its open job failed before this job's turn.
            if (!handle)
                return done(fail(fmt::format(fmt::runtime(kNotLoaded), clipped(name))));
            // An exception becomes the call's answer here. Left to the worker's own guard, it
            // would skip `done` and the page would wait on.
            try {
                done(run(handle, query, values));
            } catch (const std::exception& error) {
                done(fail(error.what()));
            }
        });
    });
}

// With `db` closes that one database and fails when it is not loaded; without it closes all, which
// succeeds even when none is open.
asio::awaitable<Result<Json>> close(shell::Call& call, std::shared_ptr<Connections> connections)
{
    auto db = CO_TRY(call.args.optional<std::string>("db"));
    std::vector<std::shared_ptr<Connection>> closing;
    {
        std::lock_guard lock(connections->mutex);
        if (db) {
            auto it = connections->open.find(*db);
            if (it == connections->open.end())
                co_return fail(fmt::format(fmt::runtime(kNotLoaded), clipped(*db)));
            closing.push_back(std::move(it->second));
            connections->open.erase(it);
        } else {
            for (auto& [name, connection] : connections->open)
                closing.push_back(std::move(connection));
            connections->open.clear();
        }
    }
    // The connections are closed one after another, each after its queued statements. New calls no
    // longer find them, since they have already left the table.
    for (auto& connection : closing) {
        auto& app = call.app;
        co_await shell::completion<bool>([&](auto done) { close_connection(app, std::move(connection), [done] { done(true); }); });
    }
    co_return Json(true);
}

}  // namespace

std::vector<shell::CommandSpec> commands(std::shared_ptr<Connections> connections)
{
    // Passes the table by value, so each running coroutine keeps it alive, and all four commands
    // work on the same one.
    auto bind = [connections](auto body) { return shell::TaskHandler([connections, body](shell::Call& call) { return body(call, connections); }); };
    return {
        { "load", shell::Runs::Task, bind(load) },
        { "execute", shell::Runs::Task, bind([](shell::Call& call, std::shared_ptr<Connections> c) { return statement(call, std::move(c), execute); }) },
        { "select", shell::Runs::Task, bind([](shell::Call& call, std::shared_ptr<Connections> c) { return statement(call, std::move(c), select); }) },
        { "close", shell::Runs::Task, bind(close) },
    };
}

}  // namespace pelmora::plugins::sql
