#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <asio/awaitable.hpp>

#include "shell/async_gate.hpp"

namespace pelmora::video {

// One frame extraction per key at a time: a call for a key whose folder is being made waits for
// that call, then finds the folder complete instead of clearing it under the first call's feet.
// Waiters take their turn in arrival order. The locks must outlive every turn they handed out.
class FrameKeyLocks {
    using Gate = shell::AsyncGate;

    struct Entry {
        Gate gate;
        std::size_t users = 0;  // the holder and its waiters; the entry goes with the last
    };

public:
    class Turn {
    public:
        Turn(FrameKeyLocks& locks, std::string key);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        friend class FrameKeyLocks;
        FrameKeyLocks& m_locks;
        std::string m_key;
        std::shared_ptr<Entry> m_entry;
        std::optional<Gate::Permit> m_permit;
    };

    // Completes once no other turn of `key` is held; the turn ends when the answer is released.
    asio::awaitable<std::shared_ptr<Turn>> turn(std::string key);

private:
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<Entry>> m_entries;
};

}  // namespace pelmora::video
