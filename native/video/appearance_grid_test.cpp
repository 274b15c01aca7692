#include "video/appearance_grid.hpp"

#include <gtest/gtest.h>

using namespace pelmora;
using namespace pelmora::video;

namespace {

constexpr std::uint32_t kSide = 100;

// Each pixel's colour encodes its position: r = column, g = row, b = 7.
std::vector<std::uint8_t> positional_frame()
{
    std::vector<std::uint8_t> frame(kSide * kSide * 3);
    for (std::uint32_t y = 0; y < kSide; ++y)
        for (std::uint32_t x = 0; x < kSide; ++x) {
            auto* p = &frame[(y * kSide + x) * 3];
            p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y), p[2] = 7;
        }
    return frame;
}

}  // namespace

TEST(AppearanceGrid, samples_single_pixels_over_the_box_and_around_it)
{
    auto frame = positional_frame();
    auto grid = sample_appearance_grid({ 0.5f, 0.5f, 0.4f, 0.3f, 0.9f }, {}, frame, kSide);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->cells.size(), 480u);
    // Row 0 samples yn = 0.35 + (0.02925 - 0.12) * 0.3 = 0.32277..., column 0 xn = 0.2125.
    auto first = grid->cells[0];
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (std::array<std::uint8_t, 3> { 21, 32, 7 }));
    // The last cell: xn = 0.3 + (1.46875 - 0.25) * 0.4 = 0.7875, yn = 0.35 + (1.14075 - 0.12) * 0.3 = 0.656...
    EXPECT_EQ(*grid->cells[479], (std::array<std::uint8_t, 3> { 78, 65, 7 }));

    auto json = to_json(*grid);
    EXPECT_TRUE(json.dump().starts_with(R"({"version":"appearance-grid-v2","cols":24,"rows":20,"extent":[-0.25,-0.12,1.25,1.05],"cells":[[21,32,7],)"));
    EXPECT_EQ(json["cells"][0].dump(), "[21,32,7]");
}

TEST(AppearanceGrid, boxes_too_small_or_not_finite_give_no_grid)
{
    auto frame = positional_frame();
    EXPECT_FALSE(sample_appearance_grid({ 0.5f, 0.5f, 0.07f, 0.5f, 0.9f }, {}, frame, kSide));
    EXPECT_FALSE(sample_appearance_grid({ 0.5f, 0.5f, 0.5f, 0.079f, 0.9f }, {}, frame, kSide));
    EXPECT_FALSE(sample_appearance_grid({ 0.5f, std::nanf(""), 0.5f, 0.5f, 0.9f }, {}, frame, kSide));
    // 0.08f widens to just under 0.08.
    EXPECT_FALSE(sample_appearance_grid({ 0.5f, 0.5f, 0.08f, 0.5f, 0.9f }, {}, frame, kSide));
    EXPECT_TRUE(sample_appearance_grid({ 0.5f, 0.5f, 0.0801f, 0.0801f, 0.9f }, {}, frame, kSide));
}

TEST(AppearanceGrid, cells_outside_the_frame_or_on_a_person_are_empty)
{
    auto frame = positional_frame();
    // Touching the left edge: the columns reaching left of it fall outside.
    auto edge = sample_appearance_grid({ 0.2f, 0.5f, 0.4f, 0.3f, 0.9f }, {}, frame, kSide);
    ASSERT_TRUE(edge);
    for (unsigned row = 0; row < 20; ++row) {
        EXPECT_FALSE(edge->cells[row * 24 + 0]);
        EXPECT_FALSE(edge->cells[row * 24 + 3]);
        EXPECT_TRUE(edge->cells[row * 24 + 4]);
    }
    // A person box whose right edge passes exactly through column 0's sample point: for a box
    // centred at 0.5 with w 0.5 that point is xn = 0.25 - 0.109375 = 0.140625, exact in binary.
    // The edge counts as inside.
    Detection person { 0.0703125f, 0.5f, 0.140625f, 1.0f, 0.9f };
    auto covered = sample_appearance_grid({ 0.5f, 0.5f, 0.5f, 0.5f, 0.9f }, std::vector<Detection> { person }, frame, kSide);
    ASSERT_TRUE(covered);
    EXPECT_FALSE(covered->cells[0]);
    EXPECT_TRUE(covered->cells[1]);
}
