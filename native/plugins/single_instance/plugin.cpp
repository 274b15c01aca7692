#include "plugin.hpp"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>

#include <fmt/format.h>

#include "error.hpp"
#include "listener.hpp"

namespace pelmora::plugins::single_instance {
namespace {

constexpr std::string_view kAutomationFlag = "--automation";

std::string current_directory()
{
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    return ec ? std::string() : cwd.string();
}

Result<void> setup(shell::AppHandle& app, const SecondLaunch& on_second_launch)
{
    auto socket = TRY(socket_path(app.paths()));
    std::error_code ec;
    std::filesystem::create_directories(socket.parent_path(), ec);
    if (ec)
        return fail(fmt::format(fmt::runtime(error::kRuntimeDir), socket.parent_path().string(), ec.message()));

    const auto& args = app.arguments();
    // A driver controls the process it started, so an automated launch never hands itself over;
    // it takes the socket instead and receives later launches.
    const bool automated = std::find(args.begin(), args.end(), kAutomationFlag) != args.end();
    if (!automated && forward(socket, args, current_directory())) {
        // Ends before any window, task or thread of this process has started.
        std::fflush(nullptr);
        ::_exit(0);
    }

    auto deliver = [&app, on_second_launch](std::vector<std::string> args, std::string cwd) {
        if (on_second_launch)
            on_second_launch(app, std::move(args), std::move(cwd));
    };
    auto listener = Listener::start(socket, deliver);
    if (!listener) {
        // Another instance may have bound the socket since; else it is left over from one that is gone.
        if (!automated && forward(socket, args, current_directory())) {
            std::fflush(nullptr);
            ::_exit(0);
        }
        std::filesystem::remove(socket, ec);
        listener = Listener::start(socket, deliver);
    }
    if (!listener) {
        // Running without the hand-over is better than not running at all.
        std::cerr << fmt::format(fmt::runtime(error::kListenFailed), socket.string(), listener.error()) << std::endl;
        return {};
    }
    app.state().manage(std::make_shared<Instance>(std::move(*listener)));
    return {};
}

}  // namespace

Instance::Instance(std::unique_ptr<Listener> listener)
    : m_listener(std::move(listener))
{
}

Instance::~Instance() = default;

void Instance::release()
{
    std::lock_guard lock(m_mutex);
    m_listener.reset();
}

Result<std::filesystem::path> socket_path(const shell::Paths& paths)
{
    auto runtime = TRY(paths.runtime());
    return runtime / (paths.identifier() + ".sock");
}

bool forward(const std::filesystem::path& socket, const std::vector<std::string>& args, const std::string& cwd)
{
    auto connection = unix_socket::connect_to(socket);
    if (!connection)
        return false;
    unix_socket::set_timeouts(connection->get(), 5);
    if (!unix_socket::peer_is_same_user(connection->get()))
        return false;
    Json message { { "args", args }, { "cwd", cwd } };
    auto text = message.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (!unix_socket::write_all(connection->get(), text) || ::shutdown(connection->get(), SHUT_WR) != 0)
        return false;
    auto reply = unix_socket::read_all(connection->get(), 64);
    return reply && *reply == "ok\n";
}

shell::Plugin plugin(SecondLaunch on_second_launch)
{
    return shell::Plugin { kName, [on_second_launch](shell::AppHandle& app) { return setup(app, on_second_launch); }, {} };
}

}  // namespace pelmora::plugins::single_instance
