/*
 * Checks the temporary names, the counter behind them, the text of the list, and the writing and
 * removal of the files. The counter gets made-up clock values, so no test waits for real time.
 * Tests that touch the disk work in a TempDir of their own.
 */
#include "video/trim_temp_files.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "video/test_support.hpp"

using namespace pelmora::video;
using pelmora::video::testing::TempDir;

namespace {

std::string read_text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(TrimTempFiles, the_three_names_share_one_n_in_the_output_folder)
{
    auto files = trim_temp_files("/data/app", 1700000000123);
    EXPECT_EQ(files.first_segment, "/data/app/_trim_p1_1700000000123.mp4");
    EXPECT_EQ(files.second_segment, "/data/app/_trim_p2_1700000000123.mp4");
    EXPECT_EQ(files.list, "/data/app/_trim_list_1700000000123.txt");
}

TEST(TrimTempFiles, n_is_the_clock_unless_that_was_handed_out_already)
{
    // A counter of its own, not the one of the process, so the steps start from 0 whatever ran
    // before.
    TrimStamps stamps;
    struct Step {
        std::uint64_t now;
        std::uint64_t n;
    };
    for (const auto& step : std::vector<Step> {
             { 5000, 5000 },
             { 5000, 5001 },  // the same millisecond
             { 5000, 5002 },
             { 4000, 5003 },  // the clock went back
             { 9000, 9000 },  // the clock moved on
             { 0, 9001 },
         })
        EXPECT_EQ(stamps.next(step.now), step.n) << step.now;

    // Callers at the same time never share an n.
    TrimStamps shared;
    // Eight threads ask 1000 times each with the clock held at 42, so the numbers after the first
    // come from the counter alone.
    std::vector<std::uint64_t> handed(8 * 1000);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            // Each thread fills its own block of 1000 places, so the vector needs no lock.
            for (std::size_t i = 0; i < 1000; ++i)
                handed[t * 1000 + i] = shared.next(42);
        });
    for (auto& thread : threads)
        thread.join();
    std::sort(handed.begin(), handed.end());
    // Once sorted, a number handed out twice would lie beside itself. With 42 at the front and
    // 8041 at the back, 8000 different numbers also leave no gap.
    EXPECT_EQ(std::adjacent_find(handed.begin(), handed.end()), handed.end());
    EXPECT_EQ(handed.front(), 42u);
    EXPECT_EQ(handed.back(), 42u + 8 * 1000 - 1);
}

TEST(ConcatList, single_quotes_are_closed_escaped_and_reopened)
{
    EXPECT_EQ(escape_concat_path("/data/it's/a.mp4"), "/data/it'\\''s/a.mp4");
    EXPECT_EQ(escape_concat_path("''"), "'\\'''\\''");
    EXPECT_EQ(escape_concat_path("/plain/a.mp4"), "/plain/a.mp4");
}

TEST(ConcatList, the_list_names_the_segments_alone_whatever_the_folder)
{
    TempDir dir("pelmora-concat");
    // A quote or line break in the folder's name would spoil a list line if the folder were
    // written into it.
    for (const char* name : { "plain", "it's", "new\nline", "carriage\rreturn" }) {
        SCOPED_TRACE(name);
        std::filesystem::create_directories(dir / name);
        auto files = trim_temp_files(dir / name, 7);
        // An older list of the same name is emptied first.
        std::ofstream(files.list) << std::string(500, 'x');
        ASSERT_TRUE(write_concat_list(files));
        // The 500 old bytes are longer than the new text, so a list that was not emptied would end
        // in x.
        EXPECT_EQ(read_text(files.list), "file '_trim_p1_7.mp4'\nfile '_trim_p2_7.mp4'");
    }
}

TEST(ConcatList, an_unwritable_folder_fails_without_a_list)
{
    TempDir dir("pelmora-concat-fail");
    // open() creates a file but not its folder, so it fails with ENOENT, whose text follows the
    // prefix.
    auto missing = write_concat_list(trim_temp_files(dir / "missing", 1));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), "concat list: No such file or directory");
}

TEST(ConcatList, removal_passes_over_missing_files)
{
    TempDir dir("pelmora-remove");
    // The first segment is never created, so removal meets a missing file before the two that
    // exist.
    auto files = trim_temp_files(dir.path(), 3);
    std::ofstream(files.second_segment) << "x";
    std::ofstream(files.list) << "x";
    std::ofstream(dir / "_trim_p1_4.mp4") << "x";
    remove_trim_temp_files(files);
    EXPECT_FALSE(std::filesystem::exists(files.second_segment));
    EXPECT_FALSE(std::filesystem::exists(files.list));
    // Another trim's files stay.
    EXPECT_TRUE(std::filesystem::exists(dir / "_trim_p1_4.mp4"));
}
