#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

#include "core/result.hpp"

namespace pelmora::plugins::vault {

// A secret in guarded memory (sodium_malloc: guard pages, locked, wiped on release), readable
// only inside `with`; it is kept without any access the rest of the time.
class GuardedBytes {
public:
    static Result<GuardedBytes> allocate(std::size_t size);
    static Result<GuardedBytes> copy_of(std::string_view bytes);
    GuardedBytes(GuardedBytes&& other) noexcept;
    GuardedBytes& operator=(GuardedBytes&& other) noexcept;
    GuardedBytes(const GuardedBytes&) = delete;
    ~GuardedBytes();

    std::size_t size() const { return m_size; }
    // Writable access, for filling the secret once.
    void fill(const std::function<void(std::span<unsigned char>)>& writer);
    void with(const std::function<void(std::span<const unsigned char>)>& reader) const;

private:
    GuardedBytes(unsigned char* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    unsigned char* m_data = nullptr;
    std::size_t m_size = 0;
};

}  // namespace pelmora::plugins::vault
