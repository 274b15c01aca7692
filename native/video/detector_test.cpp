/*
 * Checks the detector with small model files, from decoding up to the shared session. The Detector
 * tests load a model from the fixtures, run it on a painted grey frame and compare boxes, scores
 * and error texts. The DetectorSession tests each make a DetectorCell of their own instead of
 * using the application's, so a filled or poisoned cell does not carry over into another test.
 */
#include "video/detector.hpp"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "video/test_support.hpp"

using namespace pelmora;
using namespace pelmora::video;
using pelmora::video::testing::fixture;
using pelmora::video::testing::TempDir;

namespace {

// Throws on failure, so that a test ends with the loader's message instead of going on with a null
// detector.
std::unique_ptr<Detector> load(const std::string& name)
{
    auto detector = Detector::create(fixture("models/" + name));
    if (!detector)
        throw std::runtime_error(detector.error());
    return std::move(*detector);
}

// A grey side × side frame with filled rectangles [x0, x1) × [y0, y1).
struct Frame {
    std::uint32_t side;
    std::vector<std::uint8_t> pixels;
    explicit Frame(std::uint32_t s)
        : side(s)
        , pixels(std::size_t(s) * s * 3, 90)
    {
    }
    void fill(std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1, std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        // The upper bounds are excluded, so a width is simply x1 - x0.
        for (auto y = y0; y < y1; ++y)
            for (auto x = x0; x < x1; ++x) {
                // Three bytes a pixel, row by row: in a frame of side 64, pixel (16, 8) starts at
                // byte (8 * 64 + 16) * 3 = 1584.
                auto* p = &pixels[(std::size_t(y) * side + x) * 3];
                p[0] = r, p[1] = g, p[2] = b;
            }
    }
};

// The same 32-bit formula as in decode_detections, so that a score can be compared for exact
// equality.
float sigmoid(float x) { return 1.0f / (1.0f + std::exp(-x)); }

}  // namespace

TEST(Detector, decodes_the_preferred_outputs_by_first_maximum_threshold_and_stable_score_order)
{
    auto detector = load("decode-preferences.onnx");
    Frame frame(8);
    auto objects = detector->detect(frame.pixels, 8, 0.5f);
    ASSERT_TRUE(objects) << objects.error();

    // "pred_boxes" and "pred_logits" are read, not the decoys "boxes" and "scores"; class 17 wins
    // over an almost equal horse logit and is dropped; 0.4975 is under the threshold.
    ASSERT_EQ(objects->horses.size(), 4u);
    std::vector<float> centres;
    for (const auto& h : objects->horses)
        centres.push_back(h.cx);
    // Highest score first; 0.31 and 0.53 have the same score and stand in the order of their
    // queries.
    EXPECT_EQ(centres, (std::vector<float> { 0.42f, 0.31f, 0.53f, 0.10f }));
    EXPECT_FLOAT_EQ(objects->horses[0].score, 0.9f);
    // The tie has to be exact, or the order above would say nothing about the sort being stable.
    EXPECT_EQ(objects->horses[1].score, objects->horses[2].score);
    // A sigmoid exactly at the threshold is kept.
    EXPECT_EQ(objects->horses[3].score, 0.5f);
    const auto& last = objects->horses[3];
    EXPECT_EQ((std::vector<float> { last.cx, last.cy, last.w, last.h }), (std::vector<float> { 0.10f, 0.11f, 0.12f, 0.13f }));

    // Equal largest logits at 1 and 19: the first index, a person.
    ASSERT_EQ(objects->persons.size(), 1u);
    EXPECT_EQ(objects->persons[0].cx, 0.20f);
    EXPECT_EQ(objects->persons[0].score, sigmoid(2.0f));

    // A higher threshold drops the 0.5 horse and keeps the rest.
    EXPECT_EQ(detector->detect(frame.pixels, 8, 0.6f)->horses.size(), 3u);
}

TEST(Detector, missing_or_unreadable_outputs_fail_with_their_texts)
{
    Frame frame(8);
    struct Case {
        std::string model;
        std::string error;
    };
    // The models load without complaint, because create only collects the output names; a missing
    // or unsuitable output shows when a frame is run.
    for (const auto& c : std::vector<Case> {
             { "decode-no-labels.onnx", "ort: cannot find labels output" },
             { "decode-no-boxes.onnx", "ort: cannot find boxes output" },
             { "decode-int-labels.onnx", "ort labels extract: expected a float tensor, got element type 7" },
         }) {
        auto objects = load(c.model)->detect(frame.pixels, 8, 0.45f);
        ASSERT_FALSE(objects) << c.model;
        EXPECT_EQ(objects.error(), c.error);
    }
}

TEST(Detector, the_stand_in_model_finds_the_bright_box_as_a_horse_and_the_red_box_as_a_person)
{
    auto detector = load("stand-in-detector.onnx");
    Frame frame(64);
    // Columns 16 to 32 and rows 8 to 24 of 64 give the centre (24, 16) / 64 = (0.375, 0.25) and
    // the size 16 / 64 = 0.25. The red box has its centre at (44, 44) / 64 = 0.6875 and measures 8
    // / 64 = 0.125 by 24 / 64 = 0.375. These fractions are exact in binary, so the floats compare
    // equal.
    frame.fill(16, 8, 32, 24, 250, 250, 250);
    frame.fill(40, 32, 48, 56, 230, 20, 20);
    auto objects = detector->detect(frame.pixels, 64, 0.45f);
    ASSERT_TRUE(objects) << objects.error();
    ASSERT_EQ(objects->horses.size(), 1u);
    const auto& horse = objects->horses[0];
    EXPECT_EQ((std::vector<float> { horse.cx, horse.cy, horse.w, horse.h }), (std::vector<float> { 0.375f, 0.25f, 0.25f, 0.25f }));
    ASSERT_EQ(objects->persons.size(), 1u);
    const auto& person = objects->persons[0];
    EXPECT_EQ((std::vector<float> { person.cx, person.cy, person.w, person.h }), (std::vector<float> { 0.6875f, 0.6875f, 0.125f, 0.375f }));

    // Nothing bright or red: the class-17 query alone remains, and it is dropped.
    auto empty = detector->detect(Frame(64).pixels, 64, 0.45f);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->horses.empty());
    EXPECT_TRUE(empty->persons.empty());
}

TEST(DetectorSession, a_missing_model_fails_and_a_later_call_with_the_file_in_place_succeeds)
{
    TempDir dir("pelmora-model");
    DetectorCell cell;
    auto model = dir / "rfdetr-nano.onnx";
    auto missing = cell.acquire(model);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().starts_with("ort load model: ")) << missing.error();
    // Longer than the prefix alone: the runtime's own message has to follow it.
    EXPECT_GT(missing.error().size(), std::string("ort load model: ").size());

    std::filesystem::copy_file(fixture("models/stand-in-detector.onnx"), model);
    {
        // The block ends the guard before the next acquire, which would otherwise wait for a
        // session that this same thread holds.
        auto guard = cell.acquire(model);
        ASSERT_TRUE(guard) << guard.error();
    }
    // Once made, the session is kept: the path is no longer read.
    std::filesystem::remove(model);
    EXPECT_TRUE(cell.acquire(model));
}

TEST(DetectorSession, a_panic_while_holding_the_session_poisons_it_for_good)
{
    DetectorCell cell;
    auto model = fixture("models/stand-in-detector.onnx");
    // The guard has to live inside the try block: it is destroyed while the exception unwinds, and
    // that poisons the session.
    try {
        auto guard = cell.acquire(model);
        ASSERT_TRUE(guard);
        throw std::runtime_error("panic inside the frame loop");
    } catch (const std::runtime_error&) {
    }
    // Asked twice, because a refusal must not clear the poison.
    for (int i = 0; i < 2; ++i) {
        auto again = cell.acquire(model);
        ASSERT_FALSE(again);
        EXPECT_EQ(again.error(), "ort session mutex poisoned");
    }
}
