#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "state_registry.hpp"

namespace pelmora::shell {

// Objects that the page holds by id (open files, line readers): plug-ins add them, and the page
// closes any of them with "plugin:resources|close". Ids are never reused within a run.
class ResourceTable {
public:
    std::uint32_t add(std::any resource)
    {
        std::lock_guard lock(m_mutex);
        auto id = m_next++;
        m_open.emplace(id, std::move(resource));
        return id;
    }

    // Answers nothing when the id is unknown or holds another kind of object.
    template <class T> std::optional<T> get(std::uint32_t id) const
    {
        std::lock_guard lock(m_mutex);
        auto it = m_open.find(id);
        if (it == m_open.end())
            return std::nullopt;
        if (const auto* value = std::any_cast<T>(&it->second))
            return *value;
        return std::nullopt;
    }

    // The object is released once the last call using it has finished.
    bool close(std::uint32_t id)
    {
        std::lock_guard lock(m_mutex);
        return m_open.erase(id) != 0;
    }

private:
    mutable std::mutex m_mutex;
    std::uint32_t m_next = 1;
    std::map<std::uint32_t, std::any> m_open;
};

// The process's one table, registered in the state registry on first use.
inline std::shared_ptr<ResourceTable> resource_table(StateRegistry& state)
{
    state.manage(std::make_shared<ResourceTable>());
    return state.try_get<ResourceTable>();
}

}  // namespace pelmora::shell
