/*
 * Pins how line ends, empty lines and a missing last "\n" are split, and that a tail keeps five
 * lines.
 */
#include "video/text.hpp"

#include <gtest/gtest.h>

using namespace pelmora::video;

TEST(LossyText, lines_and_tails)
{
    EXPECT_TRUE(split_lines("").empty());
    EXPECT_EQ(split_lines("a\r\nb\n\nc"), (std::vector<std::string_view> { "a", "b", "", "c" }));
    EXPECT_EQ(split_lines("only\n"), (std::vector<std::string_view> { "only" }));
    EXPECT_EQ(stderr_tail("1\n2\n3\n4\n5\n6\n7\n"), "3\n4\n5\n6\n7");
    EXPECT_EQ(stderr_tail("one\r\n"), "one");
}
