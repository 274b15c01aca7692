#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"

namespace pelmora::shell {

class AppHandle;

// The listeners of named events: page listeners (a callback id of the page script) and native
// listeners. Registered in the state registry; the event plug-in and AppHandle::emit share it.
class EventHub {
public:
    using NativeListener = std::function<void(const Json& payload)>;

    // Answers the listener's event id.
    std::uint64_t listen(const std::string& event, std::uint64_t handler);
    std::uint64_t listen_native(const std::string& event, NativeListener listener);
    void unlisten(const std::string& event, std::uint64_t id);

    // Delivers to every listener of the event: page listeners receive {event, id, payload} on
    // their callback through app.send_to_channel; native listeners the payload. Any thread.
    void emit(std::string_view event, const Json& payload, AppHandle& app);

private:
    struct Listener {
        std::uint64_t id;
        std::uint64_t handler;  // page callback; 0 for native listeners
        NativeListener native;
    };
    std::mutex m_mutex;
    std::uint64_t m_next_id = 1;
    std::map<std::string, std::vector<Listener>, std::less<>> m_listeners;
};

}  // namespace pelmora::shell
