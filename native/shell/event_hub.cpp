/*
 * Keeps listeners per event name under one mutex and delivers payloads to them. Ids come from one
 * counter shared by all events and both kinds of listener, yet removal looks only under the given
 * event name, so a caller needs both the name and the id.
 */
#include "event_hub.hpp"

#include "app_handle.hpp"

namespace pelmora::shell {

std::uint64_t EventHub::listen(const std::string& event, std::uint64_t handler)
{
    std::lock_guard lock(m_mutex);
    auto id = m_next_id++;
    m_listeners[event].push_back(Listener { id, handler, {} });
    return id;
}

std::uint64_t EventHub::listen_native(const std::string& event, NativeListener listener)
{
    std::lock_guard lock(m_mutex);
    auto id = m_next_id++;
    m_listeners[event].push_back(Listener { id, 0, std::move(listener) });
    return id;
}

void EventHub::unlisten(const std::string& event, std::uint64_t id)
{
    std::lock_guard lock(m_mutex);
    auto it = m_listeners.find(event);
    if (it == m_listeners.end())
        return;
    std::erase_if(it->second, [id](const Listener& l) { return l.id == id; });
    if (it->second.empty())
        m_listeners.erase(it);
}

void EventHub::emit(std::string_view event, const Json& payload, AppHandle& app)
{
    // The copy also fixes who is served: a listener removed after the lock is released still gets
    // this payload, and one added meanwhile waits for the next emit.
    std::vector<Listener> targets;
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_listeners.find(event); it != m_listeners.end())
            targets = it->second;
    }
    // Listeners run outside the lock, so a listener may listen or emit in turn.
    for (const auto& listener : targets) {
        if (listener.native)
            listener.native(payload);
        else
            app.send_to_channel(listener.handler, Json { { "event", event }, { "id", listener.id }, { "payload", payload } });
    }
}

}  // namespace pelmora::shell
