// The price of the write command's design (a connection of its own per call, the decoding of its
// arguments, the per-file write queue, the hop to the pool for blocking work) on the page's largest
// write: replaceAll of 1 000 horse records through offline_db_transaction, against the same
// statements with the same bound values in one transaction on a connection that stays open. Goal:
// the command takes at most 1.5 times the baseline. The call starts where the shell hands the
// decoded message to the router; parsing the page's message text is the bridge's work for every
// command and is measured on its own. As in the application, the page's own connection (the SQL
// plug-in's) stays open on the file meanwhile, so the command's connection is never the last one
// to close.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "app/offline_db.hpp"
#include "app/testing/offline_store.hpp"
#include "shell/testing/fake_app.hpp"

using namespace pelmora;
namespace fs = std::filesystem;
namespace store = pelmora::app::testing;

namespace {

constexpr int kRecords = 1000;

using BenchApp = shell::fakes::FullRuntimeApp;

// The statements that the page's replaceAll sends for one collection.
Json replace_all_statements()
{
    const std::int64_t now = 1700000000000LL;
    Json statements = Json::array();
    statements.push_back({ { "query", "DELETE FROM offline_items WHERE collection = $1" }, { "values", { "horses" } } });
    for (int i = 0; i < kRecords; ++i) {
        auto id = "horse-" + std::to_string(i);
        Json record = { { "horseId", id }, { "name", "Horse " + std::to_string(i) }, { "breed", "Haflinger" }, { "birthYear", 2010 + i % 12 },
            { "gender", "mare" }, { "color", "chestnut" }, { "heightCm", 148 }, { "weightKg", 450.5 }, { "ownerId", "user-1" },
            { "createdAt", "2024-03-01T10:00:00.000Z" }, { "updatedAt", "2024-05-01T10:00:00.000Z" }, { "notes", std::string(200, 'n') },
            { "imageUrl", "https://example.invalid/horses/" + id + ".jpg" } };
        statements.push_back({ { "query", store::kRecordUpsert }, { "values", { "horses", id, record.dump(), id, now - i, nullptr, now } } });
    }
    statements.push_back({ { "query", store::kMetadataUpsert }, { "values", { "horses", 1, now } } });
    return statements;
}

struct Bench {
    fs::path root = fs::temp_directory_path() / ("pelmora-bench-offline-db-" + std::to_string(::getpid()));
    BenchApp app { root };
    fs::path file = root / "config" / "com.tandivo.pelmora.test" / "offline.db";
    Json statements = replace_all_statements();
    Json args = { { "dbPath", "sqlite:offline.db" }, { "statements", statements } };
    std::unique_ptr<store::Sqlite> page;

    Bench()
    {
        app.mutable_context().authority = shell::fakes::grant({ "offline_db_transaction" });
        app.router().set_commands(shell::CommandTable(app::offline_db_commands()));
        page = std::make_unique<store::Sqlite>(file);
        if (auto error = page->exec(store::kOfflineSchema); !error.empty())
            std::abort();
    }
    ~Bench()
    {
        page.reset();
        fs::remove_all(root);
    }

    // The router takes the arguments over, so each call gets a copy made before it is timed.
    bool through_command(Json call_args)
    {
        auto answer = app.call("offline_db_transaction", std::move(call_args));
        return answer.has_value();
    }
};

// The baseline: one connection, opened once, running the same statements with the same bindings
// (every number as REAL), each distinct query prepared once per batch.
class OpenConnection {
public:
    explicit OpenConnection(const fs::path& file)
    {
        sqlite3_open(file.c_str(), &m_db);
        sqlite3_busy_timeout(m_db, 5000);
        sqlite3_exec(m_db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    }
    ~OpenConnection() { sqlite3_close_v2(m_db); }

    bool replace_all(const Json& statements)
    {
        std::map<std::string, sqlite3_stmt*, std::less<>> prepared;
        bool ok = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (const auto& statement : statements) {
            const auto& query = statement["query"].get_ref<const std::string&>();
            auto& stmt = prepared[query];
            if (!stmt)
                ok = ok && sqlite3_prepare_v3(m_db, query.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK;
            if (!ok)
                break;
            sqlite3_clear_bindings(stmt);
            int index = 1;
            for (const auto& value : statement["values"]) {
                if (value.is_number())
                    sqlite3_bind_double(stmt, index, value.get<double>());
                else if (value.is_string())
                    sqlite3_bind_text64(
                        stmt, index, value.get_ref<const std::string&>().data(), value.get_ref<const std::string&>().size(), SQLITE_TRANSIENT, SQLITE_UTF8);
                else
                    sqlite3_bind_null(stmt, index);
                ++index;
            }
            ok = sqlite3_step(stmt) == SQLITE_DONE;
            sqlite3_reset(stmt);
        }
        for (auto& [query, stmt] : prepared)
            sqlite3_finalize(stmt);
        return sqlite3_exec(m_db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }

private:
    sqlite3* m_db = nullptr;
};

void BM_ReplaceAllThroughCommand(benchmark::State& state)
{
    Bench bench;
    for (auto _ : state) {
        state.PauseTiming();
        Json args = bench.args;
        state.ResumeTiming();
        if (!bench.through_command(std::move(args))) {
            state.SkipWithError("the command failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_ReplaceAllOnOpenConnection(benchmark::State& state)
{
    Bench bench;
    OpenConnection connection(bench.file);
    const Json& statements = bench.statements;
    for (auto _ : state) {
        if (!connection.replace_all(statements)) {
            state.SkipWithError("the baseline failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

// The command's parts: decoding the statements, and the transaction on a connection of its own.
void BM_DecodeStatements(benchmark::State& state)
{
    Bench bench;
    for (auto _ : state)
        benchmark::DoNotOptimize(app::decode_offline_statements(bench.statements));
}

void BM_TransactionOnOwnConnection(benchmark::State& state)
{
    Bench bench;
    auto statements = app::decode_offline_statements(bench.statements).value();
    for (auto _ : state) {
        if (!app::run_offline_db_transaction(bench.file, statements)) {
            state.SkipWithError("the transaction failed");
            return;
        }
    }
}

// For scale: the bridge's parse of the same call's message text, which every command pays.
void BM_PageMessageParse(benchmark::State& state)
{
    const auto message = Json { { "dbPath", "sqlite:offline.db" }, { "statements", replace_all_statements() } }.dump();
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(message));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(message.size()));
}

// The CPU time of the whole process (every thread's share: the command works on the pool).
double process_cpu_seconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Both in turn, pair by pair, so that the ratio holds while a shared machine's speed drifts. The
// wall-time ratio also counts the command's hops between threads, which a loaded machine makes
// slow; the CPU-time ratio counts only the work.
void BM_CommandOverBaseline(benchmark::State& state)
{
    Bench bench;
    OpenConnection connection(bench.file);
    const Json& statements = bench.statements;
    std::vector<double> wall;
    std::vector<double> cpu;
    for (auto _ : state) {
        Json args = bench.args;
        auto started = std::chrono::steady_clock::now();
        auto started_cpu = process_cpu_seconds();
        bool ok = connection.replace_all(statements);
        auto between = std::chrono::steady_clock::now();
        auto between_cpu = process_cpu_seconds();
        ok = bench.through_command(std::move(args)) && ok;
        auto ended = std::chrono::steady_clock::now();
        auto ended_cpu = process_cpu_seconds();
        if (!ok) {
            state.SkipWithError("a run failed");
            return;
        }
        wall.push_back(std::chrono::duration<double>(ended - between) / std::chrono::duration<double>(between - started));
        cpu.push_back((ended_cpu - between_cpu) / (between_cpu - started_cpu));
    }
    state.counters["wall_ratio_median"] = median(wall);
    state.counters["wall_ratio_min"] = *std::min_element(wall.begin(), wall.end());
    state.counters["wall_ratio_max"] = *std::max_element(wall.begin(), wall.end());
    state.counters["cpu_ratio_median"] = median(cpu);
}

}  // namespace

BENCHMARK(BM_ReplaceAllOnOpenConnection)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ReplaceAllThroughCommand)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_DecodeStatements)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_TransactionOnOwnConnection)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PageMessageParse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CommandOverBaseline)->Iterations(41)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
