#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"
#include "plugins/sql/time_limit.hpp"
#include "core/result.hpp"
#include "shell/command.hpp"
#include "shell/paths.hpp"

// The offline database's write command: the page's list of statements applied in one SQLite
// transaction on a connection of its own, so that a write lands whole or not at all. The page reads
// and prepares the same file through the SQL plug-in.
namespace pelmora::app {

// One element of the command's `statements`: an object {query, values} (other keys ignored) or a
// list [query, values] with both elements present. `values` is a list, or null for none. Both point
// into the decoded arguments, which outlive the call: a batch carries a whole collection, and
// copying it would cost as much as a good part of its transaction.
struct OfflineSqlStatement {
    std::string_view query;
    const Json* values = nullptr;
};

// The cause of a refused `statements` argument reads as the decoders of core/json_decode do.
Result<std::vector<OfflineSqlStatement>> decode_offline_statements(const Json& value);

// "sqlite:offline.db" is the only database the command opens: the file `offline.db` in the
// application configuration directory.
Result<std::filesystem::path> offline_db_file(const shell::Paths& paths, std::string_view db_path);

// Creates the file's folder, opens the file, runs `statements` in order inside one BEGIN IMMEDIATE
// transaction and commits; any failure rolls everything back. Page statements run under the SQL
// plug-in's authorizer and may only read and write rows of the offline tables; each query holds
// one statement, and one that runs past `time_limit` is interrupted and fails the batch. Callers
// serialise calls per file.
Result<void> run_offline_db_transaction(const std::filesystem::path& file, const std::vector<OfflineSqlStatement>& statements,
    std::chrono::milliseconds time_limit = plugins::sql::kStatementTimeLimit);

// offline_db_transaction {dbPath, statements} -> null, run as a task; calls for one file run one
// after another, in the order they arrived.
std::vector<shell::CommandSpec> offline_db_commands();

}  // namespace pelmora::app
