#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

namespace pelmora::video {

// Receives {current, total}; must not block for long.
using ProgressSink = std::function<void(std::uint64_t current, std::uint64_t total)>;

// The progress of one validation. The sampled frames and the motion probes count alike, so that
// the bar moves for as long as either still works: current = frames analysed + probes finished,
// total = frames expected + probes. Nothing is sent before the first analysed frame or the end of
// the frames, because the page takes the first message as the sign that the detector runs. Safe
// from any thread; messages leave one at a time, in order, and none after close().
class ValidationProgress {
public:
    ValidationProgress(ProgressSink sink, std::uint64_t frames, std::uint64_t probes);

    void frame_analysed();
    // The decoder has delivered `read` frames in all; frames it will not deliver are no longer
    // expected, which a message says when there were fewer than planned.
    void frames_ended(std::uint64_t read);
    void probes_finished(std::uint64_t count);
    void close();

private:
    void send();

    std::mutex m_mutex;
    ProgressSink m_sink;
    std::uint64_t m_frames;
    std::uint64_t m_probes;
    std::uint64_t m_frames_done = 0;
    std::uint64_t m_probes_done = 0;
    bool m_open = false;
    bool m_closed = false;
};

}  // namespace pelmora::video
