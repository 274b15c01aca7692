#include "video/cut_arguments.hpp"

#include <limits>

#include <gtest/gtest.h>

using namespace pelmora::video;

TEST(TimeText, milliseconds_read_as_seconds_with_three_decimals)
{
    struct Case {
        std::int64_t ms;
        const char* text;
    };
    for (const auto& c : std::vector<Case> {
             { 1500, "1.500" },
             { 0, "0.000" },
             { 65432, "65.432" },
             { -500, "-0.500" },
             { 7, "0.007" },
             { 3600000, "3600.000" },
             // No exponent, however large.
             { 1000000000000000, "1000000000000.000" },
         })
        EXPECT_EQ(time_text(c.ms), c.text) << c.ms;
}

TEST(TimeText, spans_are_plain_differences_without_overflow)
{
    EXPECT_EQ(span_text(1500, 9000), "7.500");
    EXPECT_EQ(span_text(4000, 3000), "-1.000");
    // The difference of these two does not fit in 64 bits: it is rounded as a double, not wrapped.
    EXPECT_EQ(span_text(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()), "18446744073709552.000");
}
