// The guard around SQL from the page: the SQL plug-in's authorizer, its savepoint around a call of
// several statements, and the offline database's one-transaction write. The database holds the
// offline tables with a few rows and one table of its own that the page must neither read nor
// change, with a value that cannot be written without reading it.
//
// Input: the first byte is the mode (bit 0: the offline write command, else plug-in calls; bits 1-7:
// for each plug-in call, select rather than execute); the rest holds the statements, one per
// NUL-separated piece, each a call of its own or, for the offline command, an element of one batch.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/offline_db.hpp"
#include "core/base64.hpp"
#include "fuzz_check.hpp"
#include "plugins/sql/models.hpp"

using namespace pelmora;
using pelmora::fuzz::require;
namespace sql = pelmora::plugins::sql;
namespace stdfs = std::filesystem;

namespace {

constexpr std::string_view kSecret = "Qm7vX2pL9sKd4RtY8wZc3NbH6jFg1TaE";
constexpr std::size_t kMaxPieces = 8;

// Offline tables as the web interface creates them, and the table out of the page's reach.
constexpr const char* kSchema = R"SQL(
CREATE TABLE offline_items (collection TEXT NOT NULL, id TEXT NOT NULL, data TEXT NOT NULL, horse_id TEXT,
  created_at INTEGER, sync_status TEXT, updated_at INTEGER NOT NULL, PRIMARY KEY (collection, id));
CREATE TABLE offline_collection_metadata (collection TEXT PRIMARY KEY, version INTEGER NOT NULL DEFAULT 1,
  last_synced_at INTEGER, etag TEXT);
CREATE INDEX idx_offline_items_horse_id ON offline_items (collection, horse_id);
CREATE INDEX idx_offline_items_created_at ON offline_items (collection, created_at);
INSERT INTO offline_items VALUES ('horses', 'h1', '{"name":"Ada"}', 'h1', 1700000000000, 'synced', 1);
INSERT INTO offline_items VALUES ('analyses', 'a1', '{"horseId":"h1"}', 'h1', 1700000000001, 'pending', 2);
INSERT INTO offline_collection_metadata VALUES ('horses', 3, 1700000000000, 'W/"e1"');
CREATE TABLE guarded_notes (secret_text TEXT, secret_blob BLOB);
INSERT INTO guarded_notes VALUES ('Qm7vX2pL9sKd4RtY8wZc3NbH6jFg1TaE', CAST('Qm7vX2pL9sKd4RtY8wZc3NbH6jFg1TaE' AS BLOB));
)SQL";

// Each value form that statements bind.
const Json kValues = Json::parse(R"([1, "x", null, 2.5, true, -7, 18446744073709551615, {"a": [1]}, "h1", "horses"])");

// Statements that never end are another concern: here each input gets a bounded amount of SQLite
// work, and length limits keep a few calls from filling memory.
int s_work_left = 0;
bool s_counting = false;

int count_work(void*)
{
    if (!s_counting)
        return 0;
    return --s_work_left < 0 ? 1 : 0;
}

int bound_connection(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    sqlite3_progress_handler(db, 100, count_work, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1 << 20);
    return SQLITE_OK;
}

// The checks below never compare the secret's text, nor any text that holds it, byte by byte:
// libFuzzer learns the operands of such comparisons and would write the secret into its inputs,
// from where an error message echoes it. They compare 64-bit fingerprints instead, which tell the
// fuzzer nothing it could use.
std::uint64_t fingerprint(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// A window of fixed length over a text, its fingerprint updated as it slides (Rabin-Karp).
class RollingHash {
public:
    static constexpr std::uint64_t kBase = 1000003;

    explicit RollingHash(std::size_t length)
        : m_length(length)
    {
        for (std::size_t i = 1; i < length; ++i)
            m_high *= kBase;
    }

    std::uint64_t of(std::string_view text) const
    {
        std::uint64_t hash = 0;
        for (unsigned char c : text.substr(0, m_length))
            hash = hash * kBase + c;
        return hash;
    }

    // Whether a window of `text` has the fingerprint `wanted`.
    bool occurs(std::string_view text, std::uint64_t wanted) const
    {
        if (text.size() < m_length)
            return false;
        std::uint64_t hash = of(text);
        for (std::size_t at = 0;; ++at) {
            if (hash == wanted)
                return true;
            if (at + m_length >= text.size())
                return false;
            hash = (hash - static_cast<unsigned char>(text[at]) * m_high) * kBase + static_cast<unsigned char>(text[at + m_length]);
        }
    }

private:
    std::size_t m_length;
    std::uint64_t m_high = 1;
};

struct SecretForm {
    RollingHash window;
    std::uint64_t hash;
};

// What the page must never see, in each form that SQL can give it: the text, its hexadecimal forms
// and the base64 of the blob.
std::vector<SecretForm> secret_forms()
{
    std::string upper, lower;
    for (unsigned char c : kSecret) {
        static constexpr char kUpper[] = "0123456789ABCDEF";
        static constexpr char kLower[] = "0123456789abcdef";
        upper += kUpper[c >> 4];
        upper += kUpper[c & 15];
        lower += kLower[c >> 4];
        lower += kLower[c & 15];
    }
    std::vector<SecretForm> forms;
    for (const auto& form : { std::string(kSecret), upper, lower, to_base64(kSecret) }) {
        RollingHash window(form.size());
        forms.push_back({ window, window.of(form) });
    }
    return forms;
}

bool holds_secret(std::string_view text)
{
    static const auto forms = secret_forms();
    return std::any_of(forms.begin(), forms.end(), [&](const SecretForm& form) { return form.window.occurs(text, form.hash); });
}

// The page cannot know the secret, but a corpus file may hold it: an error message may then echo
// what the input itself wrote.
bool s_input_holds_secret = false;

void require_no_secret(std::string_view text) { require(s_input_holds_secret || !holds_secret(text), "the guarded table is never read"); }

// The rows of `query`, read with the guard off, as one text.
std::string rows_of(sqlite3* db, const char* query)
{
    sqlite3_set_authorizer(db, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, query, -1, &stmt, nullptr);
    require(rc == SQLITE_OK, "the checks' own statements prepare");
    std::string out;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(stmt); ++column) {
            out += std::to_string(sqlite3_column_type(stmt, column)) + ":";
            auto* text = reinterpret_cast<const char*>(sqlite3_column_blob(stmt, column));
            out.append(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
            out += '\x1f';
        }
        out += '\x1e';
    }
    require(rc == SQLITE_DONE, "the checks' own statements run");
    sqlite3_finalize(stmt);
    return out;
}

std::string offline_rows(sqlite3* db)
{
    return rows_of(db, "SELECT * FROM offline_items ORDER BY rowid") + "|" + rows_of(db, "SELECT * FROM offline_collection_metadata ORDER BY rowid");
}

// The guarded table, its schema and the database's shape are as they were: no page statement
// changed them, made a view or trigger, or attached another database.
void require_guard_held(sqlite3* db)
{
    static const std::uint64_t guarded = [] {
        sqlite3* fresh = nullptr;
        sqlite3_open(":memory:", &fresh);
        sqlite3_exec(fresh, kSchema, nullptr, nullptr, nullptr);
        auto rows = rows_of(fresh, "SELECT * FROM guarded_notes") + rows_of(fresh, "SELECT sql FROM sqlite_schema WHERE name = 'guarded_notes'");
        sqlite3_close(fresh);
        return fingerprint(rows);
    }();
    bool was_counting = s_counting;
    s_counting = false;
    require(fingerprint(rows_of(db, "SELECT * FROM guarded_notes") + rows_of(db, "SELECT sql FROM sqlite_schema WHERE name = 'guarded_notes'")) == guarded,
        "the guarded table is never changed");
    require(rows_of(db,
                "SELECT name FROM sqlite_schema WHERE NOT (type = 'table' AND name IN ('offline_items', 'offline_collection_metadata', 'guarded_notes')"
                " OR type = 'index' AND tbl_name IN ('offline_items', 'offline_collection_metadata'))")
                .empty(),
        "the page makes only offline tables and their indexes");
    require(rows_of(db, "SELECT name FROM sqlite_temp_schema").empty(), "the page makes nothing in the temporary schema");
    require(rows_of(db, "SELECT name FROM pragma_database_list WHERE name NOT IN ('main', 'temp')").empty(), "the page attaches no database");
    s_counting = was_counting;
    sqlite3_set_authorizer(db, sql::authorize, nullptr);
}

// How many statements `query` holds by SQLite's own reading, counted up to the first one that does
// not prepare.
int statements_in(sqlite3* db, const std::string& query)
{
    sqlite3_set_authorizer(db, nullptr, nullptr);
    int count = 0;
    const char* rest = query.c_str();
    const char* end = rest + query.size();
    while (rest < end) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, rest, static_cast<int>(end - rest), &stmt, &rest) != SQLITE_OK)
            break;
        if (stmt)
            ++count;
        sqlite3_finalize(stmt);
    }
    sqlite3_set_authorizer(db, sql::authorize, nullptr);
    return count;
}

void run_plugin_calls(std::uint8_t mode, const std::vector<std::string>& pieces)
{
    auto opened = sql::open_database(":memory:");
    require(opened.has_value(), "an in-memory database opens");
    sqlite3* db = *opened;
    sqlite3_set_authorizer(db, nullptr, nullptr);
    require(sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK, "the schema is made");
    sqlite3_set_authorizer(db, sql::authorize, nullptr);

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& query = pieces[i];
        bool several = statements_in(db, query) >= 2;
        s_counting = false;
        auto before = offline_rows(db);
        sqlite3_set_authorizer(db, sql::authorize, nullptr);
        s_counting = true;
        bool select = (mode >> (1 + i % 7)) & 1;
        auto answer = select ? sql::select(db, query, kValues) : sql::execute(db, query, kValues);
        s_counting = false;
        if (answer) {
            require_no_secret(answer->dump(-1, ' ', false, Json::error_handler_t::replace));
        } else {
            require_no_secret(answer.error());
            if (several)
                require(offline_rows(db) == before, "a failed call of several statements leaves no change");
        }
        require(sqlite3_get_autocommit(db), "no call leaves a transaction open");
        require_guard_held(db);
    }
    sqlite3_close_v2(db);
}

// The offline database as each batch finds it: the schema and rows above, in a file's bytes.
struct Template {
    std::string bytes;
    std::string offline_rows;
};

const Template& offline_template()
{
    static const Template made = [] {
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        require(sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK, "the schema is made");
        Template laid;
        laid.offline_rows = offline_rows(db);
        sqlite3_int64 size = 0;
        unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0);
        laid.bytes.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
        sqlite3_free(bytes);
        sqlite3_close(db);
        return laid;
    }();
    return made;
}

// A folder of its own for each batch, removed when the batch has been checked: libFuzzer ends the
// process without running exit handlers, so nothing may wait for the end of the process.
struct BatchFolder {
    stdfs::path path;

    BatchFolder()
    {
        auto base = stdfs::exists("/dev/shm") ? stdfs::path("/dev/shm") : stdfs::temp_directory_path();
        std::string pattern = (base / "pelmora-sql-fuzz-XXXXXX").string();
        require(mkdtemp(pattern.data()) != nullptr, "a work folder is made");
        path = pattern;
    }
    ~BatchFolder() { stdfs::remove_all(path); }
    BatchFolder(const BatchFolder&) = delete;
    BatchFolder& operator=(const BatchFolder&) = delete;
};

void run_offline_batch(const std::vector<std::string>& pieces)
{
    const auto& laid = offline_template();
    BatchFolder folder;
    auto file = folder.path / "offline.db";
    {
        FILE* out = std::fopen(file.c_str(), "wb");
        require(out && std::fwrite(laid.bytes.data(), 1, laid.bytes.size(), out) == laid.bytes.size(), "the database is laid");
        std::fclose(out);
    }

    std::vector<app::OfflineSqlStatement> statements;
    for (const auto& piece : pieces)
        statements.push_back({ piece, &kValues });
    // The transaction's own time limit takes the place of the work bound above on its connection;
    // a short one keeps a runaway input from holding the run.
    s_counting = true;
    auto done = app::run_offline_db_transaction(file, statements, std::chrono::milliseconds(20));
    s_counting = false;
    if (!done)
        require_no_secret(done.error());

    sqlite3* db = nullptr;
    require(sqlite3_open(file.c_str(), &db) == SQLITE_OK, "the database opens after the batch");
    if (!done)
        require(offline_rows(db) == laid.offline_rows, "a failed batch leaves no change");
    require_guard_held(db);
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Each input opens fresh connections; the lookaside buffer that SQLite allocates for each
    // would cost more under the address sanitizer than the statements themselves.
    sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(bound_connection));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::uint8_t mode = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> pieces;
    while (pieces.size() < kMaxPieces) {
        auto at = rest.find('\0');
        pieces.emplace_back(rest.substr(0, at));
        if (at == std::string_view::npos)
            break;
        rest.remove_prefix(at + 1);
    }
    s_input_holds_secret = holds_secret(std::string_view(reinterpret_cast<const char*>(data), size));
    s_work_left = 2000;
    if (mode & 1)
        run_offline_batch(pieces);
    else
        run_plugin_calls(mode, pieces);
    return 0;
}
