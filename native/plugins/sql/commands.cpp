#include "commands.hpp"

#include <filesystem>

#include <fmt/format.h>

#include "error.hpp"

namespace pelmora::plugins::sql {
namespace stdfs = std::filesystem;
namespace {

constexpr std::string_view kScheme = "sqlite:";

// "sqlite:<path>", the path relative to the application configuration directory and never
// leaving it.
Result<stdfs::path> database_file(shell::AppHandle& app, const std::string& db)
{
    if (db.rfind(kScheme, 0) != 0)
        return fail(fmt::format(fmt::runtime(kNoScheme), db));
    stdfs::path relative(db.substr(kScheme.size()));
    bool escapes = relative.empty() || relative.is_absolute() || db.find('\0') != std::string::npos || db[kScheme.size()] == ':';
    for (const auto& part : relative) {
        if (part == "..")
            escapes = true;
    }
    if (escapes)
        return fail(fmt::format(fmt::runtime(kPathNotAllowed), db));
    auto directory = app.paths().app_config();
    if (!directory)
        return fail(fmt::format(fmt::runtime(kNoConfigDir), directory.error()));
    auto file = *directory / relative;
    std::error_code ec;
    stdfs::create_directories(file.parent_path(), ec);
    if (ec)
        return fail(fmt::format(fmt::runtime(kOpenFailed), db, ec.message()));
    return file;
}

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
    auto holder = std::make_shared<std::shared_ptr<Connection>>(std::move(connection));
    raw->close([&app, holder, done = std::move(done)] {
        asio::post(app.runtime().blocking_pool(), [connection = std::move(*holder)]() mutable { connection.reset(); });
        done();
    });
}

void load(Call& call, shell::Responder responder, const std::shared_ptr<Connections>& connections)
{
    auto db = call.args.required<std::string>("db");
    if (!db)
        return responder.reject(db.error());
    auto file = database_file(call.app, *db);
    if (!file)
        return responder.reject(file.error());

    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(connections->mutex);
        if (connections->open.count(*db))
            return responder.resolve(*db);
        connection = std::make_shared<Connection>();
        connections->open.emplace(*db, connection);
    }
    auto* raw = connection.get();
    raw->post([raw, &app = call.app, connections, name = *db, path = file->string(), responder](sqlite3*) {
        auto handle = open_database(path);
        if (handle) {
            raw->handle = *handle;
            return responder.resolve(name);
        }
        std::shared_ptr<Connection> failed;
        {
            std::lock_guard lock(connections->mutex);
            auto it = connections->open.find(name);
            if (it != connections->open.end() && it->second.get() == raw) {
                failed = std::move(it->second);
                connections->open.erase(it);
            }
        }
        // Released on the pool: the last owner must not be this worker.
        asio::post(app.runtime().blocking_pool(), [failed = std::move(failed)]() mutable { failed.reset(); });
        responder.reject(fmt::format(fmt::runtime(kOpenFailed), name, handle.error()));
    });
}

template <class Run>
void statement(Call& call, shell::Responder responder, const std::shared_ptr<Connections>& connections, Run run)
{
    auto db = call.args.required<std::string>("db");
    if (!db)
        return responder.reject(db.error());
    auto query = call.args.required<std::string>("query");
    if (!query)
        return responder.reject(query.error());
    auto values = call.args.optional<Json>("values");
    if (!values)
        return responder.reject(values.error());
    auto connection = find(*connections, *db);
    if (!connection)
        return responder.reject(fmt::format(fmt::runtime(kNotLoaded), *db));
    connection->post([name = *db, query = std::move(*query), values = values->value_or(Json::array()), responder, run](sqlite3* handle) {
        if (!handle)
            return responder.reject(fmt::format(fmt::runtime(kNotLoaded), name));
        try {
            responder.respond(run(handle, query, values));
        } catch (const std::exception& error) {
            responder.reject(error.what());
        }
    });
}

void close(Call& call, shell::Responder responder, const std::shared_ptr<Connections>& connections)
{
    auto db = call.args.optional<std::string>("db");
    if (!db)
        return responder.reject(db.error());
    std::vector<std::shared_ptr<Connection>> closing;
    {
        std::lock_guard lock(connections->mutex);
        if (*db) {
            auto it = connections->open.find(**db);
            if (it == connections->open.end())
                return responder.reject(fmt::format(fmt::runtime(kNotLoaded), **db));
            closing.push_back(std::move(it->second));
            connections->open.erase(it);
        } else {
            for (auto& [name, connection] : connections->open)
                closing.push_back(std::move(connection));
            connections->open.clear();
        }
    }
    if (closing.empty())
        return responder.resolve(true);
    auto remaining = std::make_shared<std::atomic<std::size_t>>(closing.size());
    for (auto& connection : closing) {
        close_connection(call.app, std::move(connection), [remaining, responder] {
            if (remaining->fetch_sub(1) == 1)
                responder.resolve(true);
        });
    }
}

}  // namespace

std::vector<CommandSpec> commands(std::shared_ptr<Connections> connections)
{
    auto deferred = [connections](auto body) {
        return [connections, body](Call& call, shell::Responder responder) { body(call, std::move(responder), connections); };
    };
    return {
        { "load", Runs::Deferred, {}, deferred(load) },
        { "execute", Runs::Deferred, {},
            deferred([](Call& call, shell::Responder responder, const std::shared_ptr<Connections>& c) { statement(call, std::move(responder), c, execute); }) },
        { "select", Runs::Deferred, {},
            deferred([](Call& call, shell::Responder responder, const std::shared_ptr<Connections>& c) { statement(call, std::move(responder), c, select); }) },
        { "close", Runs::Deferred, {}, deferred(close) },
    };
}

}  // namespace pelmora::plugins::sql
