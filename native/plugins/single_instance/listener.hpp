#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include <sys/types.h>
#include <string>
#include <thread>
#include <vector>

#include "socket.hpp"

namespace pelmora::plugins::single_instance {

// Accepts second launches on the socket until destroyed; each message is handed to `deliver` on
// the listener's own thread. Removes its socket file when it ends.
class Listener {
public:
    using Deliver = std::function<void(std::vector<std::string> args, std::string cwd)>;

    static Result<std::unique_ptr<Listener>> start(const std::filesystem::path& socket, Deliver deliver);
    ~Listener();

private:
    Listener(std::filesystem::path socket, unix_socket::Fd listening, Deliver deliver);
    void run();
    void serve(int connection);

    std::filesystem::path m_socket;
    unix_socket::Fd m_listening;
    unix_socket::Fd m_wake_read;
    unix_socket::Fd m_wake_write;
    Deliver m_deliver;
    std::optional<std::pair<dev_t, ino_t>> m_identity;
    std::thread m_thread;
};

}  // namespace pelmora::plugins::single_instance
