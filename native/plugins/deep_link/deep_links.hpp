#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace pelmora::plugins::deep_link {

// The deep-link plug-in's handle, registered in the state registry: the URLs the application was
// launched with, and subscribers to URLs opened while it runs.
class DeepLinks {
public:
    using Listener = std::function<void(const std::vector<std::string>& urls)>;

    void on_open_url(Listener listener)
    {
        std::lock_guard lock(m_mutex);
        m_listeners.push_back(std::move(listener));
    }
    std::vector<std::string> current() const
    {
        std::lock_guard lock(m_mutex);
        return m_current;
    }
    // Records the URLs and tells every subscriber.
    void open_urls(std::vector<std::string> urls)
    {
        std::vector<Listener> listeners;
        {
            std::lock_guard lock(m_mutex);
            m_current = urls;
            listeners = m_listeners;
        }
        for (auto& listener : listeners)
            listener(urls);
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_current;
    std::vector<Listener> m_listeners;
};

}  // namespace pelmora::plugins::deep_link
