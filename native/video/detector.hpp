#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "core/poison_mutex.hpp"
#include "core/result.hpp"

namespace pelmora::video {

// One box found by the model: centre and size as fractions of the frame's sides, and its score.
struct Detection {
    float cx = 0;
    float cy = 0;
    float w = 0;
    float h = 0;
    float score = 0;
};

// The detections of one frame, each list sorted by score, highest first.
struct FrameObjects {
    std::vector<Detection> horses;
    std::vector<Detection> persons;
};

inline constexpr int kHorseClass = 19;
inline constexpr int kPersonClass = 1;

// Turns the raw outputs of Q queries into horses and persons: per query the first largest logit
// decides the class, its sigmoid is the score, and a score below the threshold is dropped.
// `boxes` holds at least Q * 4 values and `logits` at least Q * C.
FrameObjects decode_detections(std::span<const float> boxes, std::span<const float> logits, std::size_t queries, std::size_t classes, float threshold);

// Stable: detections with equal scores keep the order of their queries.
void sort_horse_detections(std::vector<Detection>& horses);
void sort_person_detections(std::vector<Detection>& persons);

// One model session of the detector (ONNX Runtime on the CPU).
class Detector {
public:
    // Fails with "ort builder: ", "ort opt level: ", "ort threads: " or "ort load model: " and the
    // runtime's message.
    static Result<std::unique_ptr<Detector>> create(const std::filesystem::path& model);
    ~Detector();
    Detector(const Detector&) = delete;
    Detector& operator=(const Detector&) = delete;

    // Runs the model on one RGB24 frame of side × side pixels (row by row, R, G, B).
    Result<FrameObjects> detect(std::span<const std::uint8_t> frame, std::uint32_t side, float threshold);

private:
    struct Impl;
    explicit Detector(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

// The process-wide detector session: empty until the first successful creation, then kept for
// the life of the process and used by one caller at a time.
class DetectorCell {
public:
    using Guard = PoisonMutex<std::unique_ptr<Detector>>::Guard;

    // Creates the session from `model` when the cell is still empty (a failure leaves it empty,
    // so the next call tries again; when two callers create at once the first stored wins), then
    // waits for exclusive use of it. A lock poisoned by a panic answers "ort session mutex
    // poisoned" from then on.
    Result<Guard> acquire(const std::filesystem::path& model);

private:
    std::mutex m_mutex;
    std::unique_ptr<PoisonMutex<std::unique_ptr<Detector>>> m_session;
};

// The application's one cell.
DetectorCell& detector_session();

// Exclusive use of the application's session, created from `model` on first use.
Result<DetectorCell::Guard> acquire_detector_session(const std::filesystem::path& model);

}  // namespace pelmora::video
