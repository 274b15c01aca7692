/*
 * Runs the metadata check and the whole-file read over one table of entries: plain files, links,
 * FIFOs, a device, a folder and a missing name. Each case creates what it needs in the fixture's
 * folder and hands back the path to try. An empty error means that the text must come back;
 * otherwise both functions must give the same error.
 */
#include "core/regular_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

using namespace pelmora;
namespace fs = std::filesystem;

namespace {

class RegularFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = fs::temp_directory_path() / ("regular-file-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(root / "plain.txt") << "kept";
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
};

struct Case {
    const char* what;
    std::function<fs::path(const fs::path&)> make;
    std::error_code error;  // nothing for an entry that is read
};

TEST_F(RegularFileTest, only_a_regular_file_is_read_and_nothing_waits)
{
    const std::vector<Case> cases {
        { "a regular file", [](const fs::path& dir) { return dir / "plain.txt"; }, {} },
        { "a link to a regular file",
            [](const fs::path& dir) {
                fs::create_symlink(dir / "plain.txt", dir / "link");
                return dir / "link";
            },
            {} },
        { "a FIFO without a writer",
            [](const fs::path& dir) {
                // With no writer, a blocking open for reading would wait here, so a regression
                // shows as a hang and not as a failed check.
                EXPECT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
                return dir / "fifo";
            },
            not_a_regular_file() },
        { "a link to a FIFO",
            [](const fs::path& dir) {
                EXPECT_EQ(::mkfifo((dir / "fifo2").c_str(), 0600), 0);
                fs::create_symlink(dir / "fifo2", dir / "fifo-link");
                return dir / "fifo-link";
            },
            not_a_regular_file() },
        { "a device", [](const fs::path&) { return fs::path("/dev/zero"); }, not_a_regular_file() },
        { "a folder", [](const fs::path& dir) { return dir; }, not_a_regular_file() },
        { "a missing file", [](const fs::path& dir) { return dir / "missing"; }, std::error_code(ENOENT, std::generic_category()) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = c.make(root);
        // Equality of std::error_code covers the category as well as the value, so ENOENT must
        // arrive in the generic category.
        EXPECT_EQ(check_regular_file(path), c.error);
        auto text = read_regular_file(path);
        if (c.error) {
            // The ASSERT leaves the test before error() is read from a result that holds a value.
            ASSERT_FALSE(text);
            EXPECT_EQ(text.error(), c.error);
        } else {
            ASSERT_TRUE(text);
            EXPECT_EQ(*text, "kept");
        }
    }
    EXPECT_EQ(not_a_regular_file().message(), "not a regular file");
}

}  // namespace
