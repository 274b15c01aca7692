#include <signal.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "app/offline_db.hpp"
#include "app/testing/offline_store.hpp"
#include "core/child_process.hpp"
#include "shell/testing/fake_app.hpp"
#include "shell/testing/temp_folder.hpp"

using namespace pelmora;
namespace stdfs = std::filesystem;
namespace store = pelmora::app::testing;
using namespace std::chrono_literals;

namespace {

constexpr int kRecords = 50'000;

std::string read_line(int fd)
{
    std::string line;
    char byte = 0;
    while (::read(fd, &byte, 1) == 1 && byte != '\n')
        line += byte;
    return line;
}

// When the writer is killed: after a delay from its "started" line, or once it answered.
struct Moment {
    std::optional<std::chrono::microseconds> after_start;
};

struct KillTest : ::testing::Test {
    stdfs::path root = shell::fakes::fresh_folder("pelmora-offline-kill-");
    stdfs::path file = root / "config" / "com.tandivo.pelmora.test" / "offline.db";
    shell::fakes::FakeApp app { root };

    KillTest()
    {
        app.mutable_context().authority = shell::fakes::grant({ "offline_db_transaction" });
        app.router().set_commands(shell::CommandTable(app::offline_db_commands()));
    }
    ~KillTest() override { stdfs::remove_all(root); }

    // Starts the writer and kills it at `moment`; answers how long its call had run by then.
    std::chrono::microseconds write_and_kill(Moment moment)
    {
        auto child = process::Child::spawn({ .program = PELMORA_OFFLINE_DB_WRITER,
            .args = { root.string(), std::to_string(kRecords) },
            .in = process::Stdio::Pipe,
            .out = process::Stdio::Pipe,
            .err = process::Stdio::Inherit });
        EXPECT_TRUE(child) << child.error().message();
        if (!child)
            return {};
        auto out = child->take_stdout();
        EXPECT_EQ(read_line(out.get()), "started");
        auto started = std::chrono::steady_clock::now();
        if (moment.after_start)
            std::this_thread::sleep_for(*moment.after_start);
        else
            EXPECT_EQ(read_line(out.get()), "answered");
        auto ran = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
        ::kill(child->pid(), SIGKILL);
        auto status = child->wait();
        EXPECT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL) << "the writer ended before the kill";
        return ran;
    }

    // All rows or none, an intact file, and the command works on it again.
    std::int64_t check_and_clear()
    {
        std::int64_t rows = -1;
        {
            store::Sqlite db(file);
            EXPECT_EQ(db.rows("PRAGMA integrity_check"), Json::parse(R"([["ok"]])"));
            rows = db.rows("SELECT COUNT(*) FROM offline_items")[0][0].get<std::int64_t>();
            auto metadata = db.rows("SELECT COUNT(*) FROM offline_collection_metadata")[0][0].get<std::int64_t>();
            EXPECT_TRUE((rows == 0 && metadata == 0) || (rows == kRecords && metadata == 1)) << rows << " rows, " << metadata << " metadata rows";
        }
        auto next = app.call("offline_db_transaction",
            { { "dbPath", "sqlite:offline.db" },
                { "statements", { { { "query", "DELETE FROM offline_items" } }, { { "query", "DELETE FROM offline_collection_metadata" } } } } });
        EXPECT_TRUE(next) << next.error();
        return rows;
    }
};

}  // namespace

TEST_F(KillTest, a_write_killed_at_any_moment_leaves_all_rows_or_none)
{
    ASSERT_EQ(store::Sqlite(file).exec(store::kOfflineSchema), "");

    // Killed once it answered: the whole batch is there. The run also shows how long one call takes.
    auto whole = write_and_kill({});
    EXPECT_EQ(check_and_clear(), kRecords);

    // Killed right after it started, before its transaction could commit: nothing is there.
    write_and_kill({ 0us });
    EXPECT_EQ(check_and_clear(), 0);

    // Killed at moments spread over the call (opening, binding, the commit's WAL writes): all or
    // none each time.
    for (double share : { 0.1, 0.3, 0.5, 0.7, 0.8, 0.9, 0.95, 1.0, 1.05 }) {
        SCOPED_TRACE(share);
        write_and_kill({ std::chrono::microseconds(static_cast<std::int64_t>(whole.count() * share)) });
        check_and_clear();
    }
}
