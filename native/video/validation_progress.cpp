#include "validation_progress.hpp"

#include <algorithm>
#include <utility>

namespace pelmora::video {

ValidationProgress::ValidationProgress(ProgressSink sink, std::uint64_t frames, std::uint64_t probes)
    : m_sink(std::move(sink))
    , m_frames(frames)
    , m_probes(probes)
{
}

void ValidationProgress::frame_analysed()
{
    std::lock_guard lock(m_mutex);
    ++m_frames_done;
    m_open = true;
    send();
}

void ValidationProgress::frames_ended(std::uint64_t read)
{
    std::lock_guard lock(m_mutex);
    if (read >= m_frames)
        return;
    m_frames = read;
    m_open = true;
    send();
}

void ValidationProgress::probes_finished(std::uint64_t count)
{
    std::lock_guard lock(m_mutex);
    m_probes_done += count;
    if (m_open)
        send();
}

void ValidationProgress::close()
{
    std::lock_guard lock(m_mutex);
    m_closed = true;
}

void ValidationProgress::send()
{
    // Sent with the lock held: messages from the job's thread and the probe threads reach the
    // page in the order of their counts.
    if (!m_closed && m_sink)
        m_sink(m_frames_done + m_probes_done, std::max<std::uint64_t>(m_frames + m_probes, 1));
}

}  // namespace pelmora::video
