/*
 * Checks the messages that a validation's progress sends, by recording each {current, total} pair
 * and comparing the whole sequence. The cases cover probes that finish before the first frame, a
 * video with fewer frames than planned, silence after closing, and concurrent reports.
 */
#include "video/validation_progress.hpp"

#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace pelmora::video;

namespace {

using Message = std::pair<std::uint64_t, std::uint64_t>;
using Messages = std::vector<Message>;

// The callback keeps a pointer to this object, so it must stay in place while the progress can
// still send. The vector has no lock of its own and relies on messages arriving one at a time.
struct Sink {
    Messages messages;
    ProgressSink sink()
    {
        return [this](std::uint64_t current, std::uint64_t total) { messages.emplace_back(current, total); };
    }
};

}  // namespace

TEST(ValidationProgress, probes_finished_before_the_first_frame_wait_for_it)
{
    Sink sent;
    ValidationProgress progress(sent.sink(), 3, 2);
    progress.probes_finished(1);
    EXPECT_TRUE(sent.messages.empty());
    progress.frame_analysed();
    progress.probes_finished(1);
    progress.frame_analysed();
    progress.frame_analysed();
    progress.frames_ended(3);
    // The early probe is held back, then counted in the first message: 1 frame + 1 probe = 2 of 3
    // + 2. Ending at the planned 3 frames adds no message.
    EXPECT_EQ(sent.messages, (Messages { { 2, 5 }, { 3, 5 }, { 4, 5 }, { 5, 5 } }));
}

TEST(ValidationProgress, frames_that_never_come_leave_the_total_and_the_probes_run_on)
{
    Sink sent;
    ValidationProgress progress(sent.sink(), 30, 5);
    progress.frame_analysed();
    progress.frame_analysed();
    // The total falls from 30 + 5 to 2 + 5 while the current count stays at 2.
    progress.frames_ended(2);
    progress.probes_finished(2);
    progress.probes_finished(3);
    EXPECT_EQ(sent.messages, (Messages { { 1, 35 }, { 2, 35 }, { 2, 7 }, { 4, 7 }, { 7, 7 } }));

    // No frame at all and no probe: one message, 0 of 1.
    Sink empty;
    ValidationProgress nothing(empty.sink(), 30, 0);
    nothing.frames_ended(0);
    EXPECT_EQ(empty.messages, (Messages { { 0, 1 } }));
}

TEST(ValidationProgress, nothing_is_sent_once_closed)
{
    Sink sent;
    ValidationProgress progress(sent.sink(), 4, 4);
    progress.frame_analysed();
    progress.close();
    progress.probes_finished(4);
    progress.frame_analysed();
    progress.frames_ended(2);
    EXPECT_EQ(sent.messages, (Messages { { 1, 8 } }));
}

TEST(ValidationProgress, messages_from_several_threads_rise_one_at_a_time)
{
    Sink sent;
    ValidationProgress progress(sent.sink(), 200, 400);
    // Opens the progress before the threads start; otherwise probes finished before the first
    // frame would send nothing and the message count would vary.
    progress.frame_analysed();
    {
        std::jthread first([&] {
            for (int i = 0; i < 200; ++i)
                progress.probes_finished(1);
        });
        std::jthread second([&] {
            for (int i = 0; i < 200; ++i)
                progress.probes_finished(1);
        });
        // Starts at 1 because one frame is already reported: 200 frames and 400 probes give 600
        // messages.
        for (int i = 1; i < 200; ++i)
            progress.frame_analysed();
    }
    // The inner scope has ended, so both jthreads are joined and the messages can be read without
    // a lock.
    ASSERT_EQ(sent.messages.size(), 600u);
    for (std::size_t i = 0; i < sent.messages.size(); ++i)
        EXPECT_EQ(sent.messages[i], (Message { i + 1, 600 }));
}
