/*
 * Keeps a secret in libsodium memory that is opened for the length of one callback. allocate
 * leaves the block without access, so the bytes are reached through fill or with, which change the
 * protection around the call. Ownership moves with the object, and a moved-from one holds null,
 * which the destructor skips.
 */
#include "guarded_key.hpp"

#include <cstring>
#include <utility>

#include <sodium.h>

namespace pelmora::plugins::vault {

Result<GuardedBytes> GuardedBytes::allocate(std::size_t size)
{
    // Repeated calls are fine: libsodium answers 1 when it is already initialised, and only a
    // negative value is a failure.
    if (sodium_init() < 0)
        return fail("libsodium could not be initialised");
    auto* data = static_cast<unsigned char*>(sodium_malloc(size == 0 ? 1 : size));
    if (!data)
        return fail("out of guarded memory");
    sodium_mprotect_noaccess(data);
    return GuardedBytes(data, size);
}

Result<GuardedBytes> GuardedBytes::copy_of(std::string_view bytes)
{
    auto guarded = allocate(bytes.size());
    if (guarded)
        guarded->fill([&](std::span<unsigned char> out) { std::memcpy(out.data(), bytes.data(), bytes.size()); });
    return guarded;
}

GuardedBytes::GuardedBytes(GuardedBytes&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
{
}

GuardedBytes& GuardedBytes::operator=(GuardedBytes&& other) noexcept
{
    if (this != &other) {
        if (m_data)
            sodium_free(m_data);
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

GuardedBytes::~GuardedBytes()
{
    // sodium_free wipes the memory; it lifts the protection itself.
    if (m_data)
        sodium_free(m_data);
}

void GuardedBytes::fill(const std::function<void(std::span<unsigned char>)>& writer)
{
    sodium_mprotect_readwrite(m_data);
    writer({ m_data, m_size });
    sodium_mprotect_noaccess(m_data);
}

void GuardedBytes::with(const std::function<void(std::span<const unsigned char>)>& reader) const
{
    // Calls on one object must not nest or overlap: the first to finish takes the access away from
    // the other.
    sodium_mprotect_readonly(m_data);
    reader({ m_data, m_size });
    sodium_mprotect_noaccess(m_data);
}

}  // namespace pelmora::plugins::vault
