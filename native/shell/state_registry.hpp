#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace pelmora::shell {

// Shared records registered once with the shell and reached by their type.
class StateRegistry {
public:
    // Answers false when a record of this type is already registered (the first one stays).
    template <class T> bool manage(std::shared_ptr<T> value)
    {
        std::lock_guard lock(m_mutex);
        return m_values.emplace(std::type_index(typeid(T)), std::move(value)).second;
    }

    // Answers null when no record of this type is registered.
    template <class T> std::shared_ptr<T> try_get() const
    {
        std::lock_guard lock(m_mutex);
        auto it = m_values.find(std::type_index(typeid(T)));
        return it == m_values.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }

private:
    mutable std::mutex m_mutex;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_values;
};

}  // namespace pelmora::shell
