/*
 * Tests the move on real folders, first by calling set_offline_db_aside with fixed times, which
 * makes the new names predictable, and then through the command in a fake application. Where
 * several files are involved, the whole listing of the folder is compared, so that a file left
 * behind, lost or added shows up.
 */
#include "app/offline_db_aside.hpp"

#include <fstream>
#include <functional>
#include <set>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "shell/testing/fake_app.hpp"
#include "shell/testing/temp_folder.hpp"

using namespace pelmora;
using namespace pelmora::app;
namespace stdfs = std::filesystem;

namespace {

void write(const stdfs::path& path, std::string_view text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string read(const stdfs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// Sees a dangling link as well, which the cases below need both before and after a move.
bool present(const stdfs::path& path) { return stdfs::exists(stdfs::symlink_status(path)); }

// A set, because a directory is listed in no fixed order.
std::set<std::string> names(const stdfs::path& folder)
{
    std::set<std::string> found;
    for (const auto& entry : stdfs::directory_iterator(folder))
        found.insert(entry.path().filename().string());
    return found;
}

struct OfflineDbAside : ::testing::Test {
    stdfs::path root = shell::fakes::fresh_folder("pelmora-offline-aside-");
    stdfs::path dir = root / "config";

    OfflineDbAside() { stdfs::create_directories(dir); }
    ~OfflineDbAside() override { stdfs::remove_all(root); }
};

}  // namespace

TEST_F(OfflineDbAside, moves_the_database_with_its_log_files_under_one_stamp)
{
    write(dir / "offline.db", "random bytes");
    write(dir / "offline.db-wal", "log");
    write(dir / "offline.db-shm", "index");
    // Takes the database's name for stamp 1000. The log files' names for that stamp are still
    // free, yet all three files must go on to 1001 together.
    write(dir / "offline.db.corrupt-1000", "set aside before");

    auto moved = set_offline_db_aside(dir, 1000, AsideWhen::Always);

    // The earlier file of the same millisecond stays as it was.
    ASSERT_TRUE(moved) << moved.error();
    ASSERT_EQ(*moved, std::optional<std::string>("offline.db.corrupt-1001"));
    // The old names are absent from the expected listing, which shows that the files were moved
    // and not copied.
    EXPECT_EQ(names(dir),
        (std::set<std::string> { "offline.db.corrupt-1000", "offline.db.corrupt-1001", "offline.db.corrupt-1001-wal", "offline.db.corrupt-1001-shm" }));
    EXPECT_EQ(read(dir / "offline.db.corrupt-1000"), "set aside before");
    EXPECT_EQ(read(dir / "offline.db.corrupt-1001"), "random bytes");
    EXPECT_EQ(read(dir / "offline.db.corrupt-1001-wal"), "log");
}

TEST_F(OfflineDbAside, unless_asked_for_any_file_moves_only_what_sqlite_cannot_use)
{
    struct Case {
        std::string what;
        // Puts the case's entry at the database's path; the folder around it exists and is empty
        // by then.
        std::function<void(const stdfs::path&)> place;
        bool moved;
    };
    const std::vector<Case> cases {
        { "nothing", [](const stdfs::path&) {}, false },
        { "a regular file", [](const stdfs::path& db) { write(db, "SQLite format 3"); }, false },
        { "a link to a regular file",
            [](const stdfs::path& db) {
                // The link's target is relative and is resolved from the link's own folder, so
                // real.db has to lie beside it.
                write(db.parent_path() / "real.db", "SQLite format 3");
                stdfs::create_symlink("real.db", db);
            },
            false },
        { "a folder", [](const stdfs::path& db) { stdfs::create_directories(db / "inside"); }, true },
        { "a pipe", [](const stdfs::path& db) { ASSERT_EQ(::mkfifo(db.c_str(), 0600), 0); }, true },
        { "a dangling link", [](const stdfs::path& db) { stdfs::create_symlink("gone.db", db); }, true },
    };
    for (const auto& c : cases) {
        // Every case needs an empty folder: an "offline.db.corrupt-7" left by an earlier one would
        // push the next stamp to 8.
        stdfs::remove_all(dir);
        stdfs::create_directories(dir);
        c.place(dir / "offline.db");
        auto moved = set_offline_db_aside(dir, 7, AsideWhen::NotARegularFile);
        // Leaving the entry where it is counts as success too, with an empty optional as the
        // value.
        ASSERT_TRUE(moved) << c.what;
        EXPECT_EQ(*moved, c.moved ? std::optional<std::string>("offline.db.corrupt-7") : std::nullopt) << c.what;
        EXPECT_EQ(present(dir / "offline.db.corrupt-7"), c.moved) << c.what;
        // Checked for moved entries only: otherwise the database is still there or, in the case
        // "nothing", never was.
        if (c.moved) {
            EXPECT_FALSE(present(dir / "offline.db")) << c.what;
        }
    }
}

TEST_F(OfflineDbAside, the_command_moves_the_configuration_folders_database_only)
{
    shell::fakes::FakeApp app { root };
    app.mutable_context().authority = shell::fakes::grant({ "offline_db_set_aside" });
    app.router().set_commands(shell::CommandTable(offline_db_aside_commands()));
    // The configuration folder of the fake application, one level below the folder that the
    // fixture creates.
    auto config = root / "config" / "com.tandivo.pelmora.test";

    // With no database in place the command answers null and no error.
    EXPECT_EQ(app.call("offline_db_set_aside", Json::object()), Json(nullptr));
    // A folder under the database's name is not a regular file, so the call with unlessRegularFile
    // has to move it.
    stdfs::create_directories(config / "offline.db");
    write(config / "other.db", "kept");
    auto moved = app.call("offline_db_set_aside", { { "unlessRegularFile", true } });
    ASSERT_TRUE(moved) << moved.error();
    ASSERT_TRUE(moved->is_string());
    // Only the start of the name is fixed, because the stamp comes from the application's clock.
    EXPECT_TRUE(moved->get<std::string>().starts_with("offline.db.corrupt-"));
    EXPECT_EQ(names(config), (std::set<std::string> { moved->get<std::string>(), "other.db" }));

    write(config / "offline.db", "SQLite format 3");
    // The same call as before now finds a regular file and leaves it alone, although its text is
    // no complete database: the kind of entry is checked, not its content.
    EXPECT_EQ(app.call("offline_db_set_aside", { { "unlessRegularFile", true } }), Json(nullptr));
    // The text "yes" is not taken for true; the error names the key, the command and the type that
    // was expected.
    EXPECT_EQ(app.call("offline_db_set_aside", { { "unlessRegularFile", "yes" } }).error(),
        "invalid args `unlessRegularFile` for command `offline_db_set_aside`: invalid type: string \"yes\", expected a boolean");
}
