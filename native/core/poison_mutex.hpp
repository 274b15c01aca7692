#pragma once

#include <exception>
#include <mutex>
#include <string>
#include <utility>

#include "result.hpp"

namespace pelmora {

// A mutex around a value that becomes poisoned when a guard is released while an exception
// (a panic) unwinds through it; every later lock then fails, so callers can answer their
// "Failed to lock ..." errors instead of reading half-written state.
template <class T> class PoisonMutex {
public:
    class Guard {
    public:
        Guard(PoisonMutex& owner)
            : m_owner(&owner)
            , m_lock(owner.m_mutex)
            , m_exceptions(std::uncaught_exceptions())
        {
        }
        Guard(Guard&& other) noexcept
            : m_owner(std::exchange(other.m_owner, nullptr))
            , m_lock(std::move(other.m_lock))
            , m_exceptions(other.m_exceptions)
        {
        }
        Guard& operator=(Guard&&) = delete;
        ~Guard()
        {
            if (m_owner && std::uncaught_exceptions() > m_exceptions)
                m_owner->m_poisoned = true;
        }
        T& operator*() { return m_owner->m_value; }
        T* operator->() { return &m_owner->m_value; }

    private:
        PoisonMutex* m_owner;
        std::unique_lock<std::mutex> m_lock;
        int m_exceptions;
    };

    PoisonMutex() = default;
    explicit PoisonMutex(T value)
        : m_value(std::move(value))
    {
    }

    // The error text is the cause that callers append to their own "Failed to lock ...: " prefix.
    Result<Guard> lock()
    {
        Guard guard(*this);
        if (m_poisoned)
            return fail("poisoned lock: another task failed inside");
        return guard;
    }

    bool poisoned() const { return m_poisoned; }

private:
    std::mutex m_mutex;
    T m_value {};
    bool m_poisoned = false;
};

}  // namespace pelmora
