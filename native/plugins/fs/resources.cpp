/*
 * Keeps open resources in a map under increasing ids, with each map access under m_mutex.
 */
#include <unistd.h>

#include "models.hpp"

namespace pelmora::plugins::fs {

OpenFile::~OpenFile()
{
    if (fd >= 0)
        ::close(fd);
}

std::uint32_t Resources::add(Resource resource)
{
    std::lock_guard lock(m_mutex);
    auto id = m_next++;
    m_open.emplace(id, std::move(resource));
    return id;
}

std::optional<Resource> Resources::get(std::uint32_t id) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_open.find(id);
    if (it == m_open.end())
        return std::nullopt;
    // The copy shares ownership, so a resource in use survives a concurrent close of its id.
    return it->second;
}

bool Resources::close(std::uint32_t id)
{
    std::lock_guard lock(m_mutex);
    return m_open.erase(id) != 0;
}

}  // namespace pelmora::plugins::fs
