/*
 * Samples a fixed 24 × 20 set of single pixels around a horse's box and turns the result into
 * JSON. Boxes and sample points are fractions of the frame, and become pixel offsets only just
 * before the read. Each point is tested against the frame and the person boxes first, so a
 * rejected cell stays empty but keeps its place, and to_json writes it as null.
 */
#include "appearance_grid.hpp"

#include <cmath>

namespace pelmora::video {
namespace {

constexpr double kLeft = -0.25;
constexpr double kTop = -0.12;
constexpr double kRight = 1.25;
constexpr double kBottom = 1.05;
constexpr double kMinSide = 0.08;
// Spans as written, not derived from the edges: 1.05 + 0.12 is not exactly 1.17 in doubles.
constexpr double kWidthSpan = 1.5;
constexpr double kHeightSpan = 1.17;

bool on_a_person(double x, double y, std::span<const Detection> persons)
{
    for (const auto& p : persons) {
        // The box's edge counts as inside.
        if (std::abs(x - double(p.cx)) <= double(p.w) * 0.5 && std::abs(y - double(p.cy)) <= double(p.h) * 0.5)
            return true;
    }
    return false;
}

// Needs a fraction in [0, 1) and a nonzero side. With side 100, 0.2125 gives 21.25 and so pixel
// 21.
std::size_t pixel_index(double fraction, std::uint32_t side)
{
    auto index = static_cast<std::size_t>(fraction * side);
    // A fraction just under 1 may round up to the side itself.
    return index < side ? index : side - 1;
}

}  // namespace

std::optional<AppearanceGrid> sample_appearance_grid(
    const Detection& horse, std::span<const Detection> persons, std::span<const std::uint8_t> frame, std::uint32_t side)
{
    const double cx = horse.cx, cy = horse.cy, w = horse.w, h = horse.h;
    // Finiteness is tested first because comparisons with NaN are false, so the size test alone
    // could let one through.
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(w) || !std::isfinite(h) || std::min(w, h) < kMinSide)
        return std::nullopt;
    // Widening before the product keeps a large side from wrapping in 32 bits and passing with a
    // short buffer.
    if (side == 0 || frame.size() < std::size_t(side) * side * 3)
        return std::nullopt;
    const double left = cx - w * 0.5;
    const double top = cy - h * 0.5;
    AppearanceGrid grid;
    grid.cells.resize(AppearanceGrid::kCols * AppearanceGrid::kRows);
    for (unsigned y = 0; y < AppearanceGrid::kRows; ++y) {
        double yn = top + (((y + 0.5) / AppearanceGrid::kRows) * kHeightSpan - 0.12) * h;
        if (!(yn >= 0.0 && yn < 1.0))
            continue;
        const std::size_t row = pixel_index(yn, side);
        for (unsigned x = 0; x < AppearanceGrid::kCols; ++x) {
            // Column 0 sits at 0.5 / 24 * 1.5 - 0.25 = -0.21875 box widths from the left edge.
            double xn = left + (((x + 0.5) / AppearanceGrid::kCols) * kWidthSpan - 0.25) * w;
            if (!(xn >= 0.0 && xn < 1.0) || on_a_person(xn, yn, persons))
                continue;
            const std::uint8_t* p = &frame[(row * side + pixel_index(xn, side)) * 3];
            grid.cells[y * AppearanceGrid::kCols + x] = std::array<std::uint8_t, 3> { p[0], p[1], p[2] };
        }
    }
    return grid;
}

OrderedJson to_json(const AppearanceGrid& grid)
{
    OrderedJson cells = OrderedJson::array();
    for (const auto& cell : grid.cells) {
        if (cell)
            cells.push_back(OrderedJson::array({ (*cell)[0], (*cell)[1], (*cell)[2] }));
        else
            cells.push_back(nullptr);
    }
    OrderedJson json = OrderedJson::object();
    json["version"] = "appearance-grid-v2";
    json["cols"] = AppearanceGrid::kCols;
    json["rows"] = AppearanceGrid::kRows;
    json["extent"] = OrderedJson::array({ kLeft, kTop, kRight, kBottom });
    json["cells"] = std::move(cells);
    return json;
}

}  // namespace pelmora::video
