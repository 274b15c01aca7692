#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include <asio/awaitable.hpp>

#include "app_handle.hpp"

namespace pelmora::shell {

// Time as the application's modules see it: the wall clock for expiries and correlation ids,
// and cancellable waits. Registered with the shell's state registry; tests register their own so
// that waits cost no real time.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the Unix epoch; 0 for a clock before the epoch.
    virtual std::int64_t now_ms() = 0;
    // Ends early with asio::error::operation_aborted (thrown) when the awaiting task is cancelled.
    virtual asio::awaitable<void> sleep(std::chrono::milliseconds duration) = 0;
};

class SystemClock : public Clock {
public:
    std::int64_t now_ms() override;
    asio::awaitable<void> sleep(std::chrono::milliseconds duration) override;
};

// The registered clock, else the system clock.
Clock& clock_of(AppHandle& app);

}  // namespace pelmora::shell
