#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/json.hpp"
#include "detector.hpp"

namespace pelmora::video {

// A coarse colour sample of a lone horse and the background around it: 24 × 20 cells laid over
// the horse's box, reaching a quarter box width beyond either side, 0.12 box heights above it
// and 0.05 below it. A cell outside the frame or on a person is empty.
struct AppearanceGrid {
    static constexpr unsigned kCols = 24;
    static constexpr unsigned kRows = 20;
    using Cell = std::optional<std::array<std::uint8_t, 3>>;
    std::vector<Cell> cells;  // row by row from the top
};

// The grid of one S × S RGB24 frame, or none when the box is not finite or its smaller side is
// under 0.08 of the frame.
std::optional<AppearanceGrid> sample_appearance_grid(
    const Detection& horse, std::span<const Detection> persons, std::span<const std::uint8_t> frame, std::uint32_t side);

OrderedJson to_json(const AppearanceGrid& grid);

}  // namespace pelmora::video
