/*
 * Exercises the crash recorder on real files: panics pass through the process-wide hook into the
 * record, and take_pending_native_crash reads it back through the paths of a fake application. The
 * cases fix which failures use up the record and which leave it in place. The hook outlives a
 * single test, so each test ends by putting the default one back.
 */
#include "app/crash_record.hpp"

#include <fstream>
#include <unistd.h>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "shell/testing/fake_app.hpp"

using namespace pelmora;
using namespace pelmora::app;
namespace fs = std::filesystem;

namespace {

// The order of the members matters: app is built on root, and file comes from app's paths. The
// process id in the name keeps test processes that run at the same time apart.
struct CrashRecordTest : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("pelmora-crash-" + std::to_string(::getpid()));
    shell::fakes::FakeApp app { root };
    fs::path file = app.paths().app_data().value() / kCrashFileName;

    void SetUp() override { fs::create_directories(file.parent_path()); }
    void TearDown() override
    {
        // Hooks set by the tests hold references to local variables of the test body, so none may
        // stay in force after it.
        set_panic_hook(default_panic_hook);
        fs::remove_all(root);
    }
    void write(std::string_view text) { std::ofstream(file, std::ios::binary) << text; }
    std::string read()
    {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

}  // namespace

TEST_F(CrashRecordTest, no_file_answers_null) { EXPECT_EQ(take_pending_native_crash(app.paths()).value(), nullptr); }

TEST_F(CrashRecordTest, a_recorded_panic_is_handed_out_once)
{
    std::vector<std::string> previous;
    set_panic_hook([&](const PanicInfo& info) { previous.push_back(info.message); });
    install_crash_recorder(file);
    // Writes a record directly and runs no hook, which is why "first" is absent from previous
    // below.
    record_panic_crash(file, { "first", "src/first.cpp", 1 });
    EXPECT_FALSE(catch_panic([] { panic("second"); }));
    EXPECT_EQ(previous, std::vector<std::string> { "second" });

    // Only the second panic's record remains, compact and in its own key order.
    auto text = read();
    EXPECT_EQ(text.rfind(R"({"kind":"native_panic","location":")", 0), 0u) << text;
    // The location is that of the panic call in this file, cut to its path within the source tree.
    // "src/first.cpp" here would mean that the older record had survived.
    EXPECT_NE(text.find(R"("location":"native/app/crash_record_test.cpp:)"), std::string::npos) << text;
    EXPECT_EQ(text.find(' '), std::string::npos);

    auto record = take_pending_native_crash(app.paths()).value();
    EXPECT_EQ(record["kind"], "native_panic");
    EXPECT_TRUE(record["timestampMs"].is_number_integer());
    // A time in seconds would be about a thousand times smaller and would miss this bound.
    EXPECT_GT(record["timestampMs"].get<std::int64_t>(), 1'600'000'000'000);
    EXPECT_EQ(record.size(), 3u);
    EXPECT_EQ(take_pending_native_crash(app.paths()).value(), nullptr);
}

TEST_F(CrashRecordTest, records_of_any_shape_are_answered_unchanged_and_removed)
{
    for (auto text : { R"([1,"a"])", R"("just text")", R"({"kind":"other"})" }) {
        write(text);
        // The reader demands valid JSON but no particular keys, so a list or a bare string comes
        // back as it was written.
        EXPECT_EQ(take_pending_native_crash(app.paths()).value(), Json::parse(text));
        EXPECT_FALSE(fs::exists(file));
    }
}

TEST_F(CrashRecordTest, an_unparsable_record_is_an_error_and_is_removed)
{
    // "{" passes the UTF-8 check, then the file is removed, and only then does parsing fail. The
    // answer is an error, yet a broken record is not reported again at the next call.
    for (auto text : { "", "{" }) {
        write(text);
        auto answer = take_pending_native_crash(app.paths());
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.error().rfind("Invalid pending native crash record: ", 0), 0u) << answer.error();
        EXPECT_GT(answer.error().size(), std::string("Invalid pending native crash record: ").size());
        EXPECT_FALSE(fs::exists(file));
    }
}

TEST_F(CrashRecordTest, an_unreadable_record_stays)
{
    // The byte 0xFF occurs nowhere in UTF-8. That check comes before the removal, so the file is
    // kept.
    write("\xFF\xFE");
    auto answer = take_pending_native_crash(app.paths());
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(), "Failed to read pending native crash: stream did not contain valid UTF-8");
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(CrashRecordTest, a_fifo_under_the_record_name_is_refused_without_waiting_for_a_writer)
{
    fs::create_directories(file.parent_path());
    // The pipe has no writer: an ordinary blocking open for reading would hang the test at the
    // next call.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    auto answer = take_pending_native_crash(app.paths());
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(), "Failed to read pending native crash: not a regular file");
    EXPECT_TRUE(fs::exists(fs::symlink_status(file)));
}

TEST_F(CrashRecordTest, a_missing_directory_writes_nothing_and_the_previous_hook_still_runs)
{
    bool previous_ran = false;
    set_panic_hook([&](const PanicInfo&) { previous_ran = true; });
    // The temporary file is created beside its target, so the missing folder already stops the
    // write there, and the recorder returns before the rename.
    install_crash_recorder(root / "missing" / kCrashFileName);
    EXPECT_FALSE(catch_panic([] { panic("no directory"); }));
    EXPECT_TRUE(previous_ran);
    EXPECT_FALSE(fs::exists(root / "missing"));
}

TEST_F(CrashRecordTest, an_unknown_data_directory_is_an_error)
{
    app.set_paths(shell::Paths("id", {}));
    EXPECT_EQ(take_pending_native_crash(app.paths()).error(), "Failed to resolve app data path: unknown data directory");
}
