#include "frame_key_locks.hpp"

namespace pelmora::video {

FrameKeyLocks::Turn::Turn(FrameKeyLocks& locks, std::string key)
    : m_locks(locks)
    , m_key(std::move(key))
{
    std::lock_guard lock(m_locks.m_mutex);
    auto& entry = m_locks.m_entries[m_key];
    if (!entry)
        entry = std::make_shared<Entry>();
    ++entry->users;
    m_entry = entry;
}

FrameKeyLocks::Turn::~Turn()
{
    // The permit passes on while the gate is still alive; this turn's reference keeps it so.
    m_permit.reset();
    std::lock_guard lock(m_locks.m_mutex);
    if (--m_entry->users == 0)
        m_locks.m_entries.erase(m_key);
}

asio::awaitable<std::shared_ptr<FrameKeyLocks::Turn>> FrameKeyLocks::turn(std::string key)
{
    // Counted as a user before waiting, so the entry stays while this call waits; a wait that is
    // cancelled leaves through the turn's destructor.
    auto turn = std::make_shared<Turn>(*this, std::move(key));
    auto permit = co_await turn->m_entry->gate.acquire();
    turn->m_permit.emplace(std::move(permit));
    co_return turn;
}

}  // namespace pelmora::video
