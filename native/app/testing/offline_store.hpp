#pragma once

#include <filesystem>
#include <string>

#include <sqlite3.h>

#include "core/json.hpp"

// The offline store as the page prepares and writes it, for the tests and benchmarks of the write
// command: the schema, the record upsert, and plain SQLite access to the file beside the command.
namespace pelmora::app::testing {

inline constexpr const char* kOfflineSchema = "PRAGMA journal_mode = WAL;"
                                              "CREATE TABLE IF NOT EXISTS offline_items (collection TEXT NOT NULL, id TEXT NOT NULL, data TEXT NOT NULL, "
                                              "horse_id TEXT, created_at INTEGER, sync_status TEXT, updated_at INTEGER NOT NULL, PRIMARY KEY (collection, id));"
                                              "CREATE TABLE IF NOT EXISTS offline_collection_metadata (collection TEXT PRIMARY KEY, "
                                              "version INTEGER NOT NULL DEFAULT 1, last_synced_at INTEGER, etag TEXT);"
                                              "CREATE INDEX IF NOT EXISTS idx_offline_items_horse_id ON offline_items (collection, horse_id);"
                                              "CREATE INDEX IF NOT EXISTS idx_offline_items_created_at ON offline_items (collection, created_at);"
                                              "CREATE INDEX IF NOT EXISTS idx_offline_items_sync_status ON offline_items (collection, sync_status);";

inline constexpr const char* kRecordUpsert
    = "INSERT INTO offline_items (collection, id, data, horse_id, created_at, sync_status, updated_at) VALUES ($1, $2, $3, $4, $5, $6, $7) "
      "ON CONFLICT (collection, id) DO UPDATE SET data = excluded.data, horse_id = excluded.horse_id, created_at = excluded.created_at, "
      "sync_status = excluded.sync_status, updated_at = excluded.updated_at";

inline constexpr const char* kMetadataUpsert = "INSERT INTO offline_collection_metadata (collection, version, last_synced_at) VALUES ($1, $2, $3) "
                                               "ON CONFLICT (collection) DO UPDATE SET version = excluded.version, last_synced_at = excluded.last_synced_at";

// One open connection of the test's own, outside the command.
class Sqlite {
public:
    explicit Sqlite(const std::filesystem::path& file)
    {
        std::filesystem::create_directories(file.parent_path());
        sqlite3_open(file.c_str(), &m_db);
        sqlite3_busy_timeout(m_db, 5000);
    }
    ~Sqlite() { sqlite3_close_v2(m_db); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    sqlite3* handle() const { return m_db; }

    // Runs every statement of `sql`; answers SQLite's error text, empty when all ran.
    std::string exec(const std::string& sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
            return {};
        std::string text = message ? message : sqlite3_errmsg(m_db);
        sqlite3_free(message);
        return text;
    }

    // The rows of one query, each a list of its columns (INTEGER and REAL as numbers, TEXT as text).
    Json rows(const std::string& sql)
    {
        Json rows = Json::array();
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return sqlite3_errmsg(m_db);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            Json row = Json::array();
            for (int column = 0; column < sqlite3_column_count(stmt); ++column) {
                switch (sqlite3_column_type(stmt, column)) {
                case SQLITE_INTEGER:
                    row.push_back(sqlite3_column_int64(stmt, column));
                    break;
                case SQLITE_FLOAT:
                    row.push_back(sqlite3_column_double(stmt, column));
                    break;
                case SQLITE_NULL:
                    row.push_back(nullptr);
                    break;
                default:
                    row.push_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
                }
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        return rows;
    }

private:
    sqlite3* m_db = nullptr;
};

}  // namespace pelmora::app::testing
