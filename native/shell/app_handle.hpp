#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "context.hpp"
#include "core/json.hpp"
#include "core/result.hpp"
#include "paths.hpp"
#include "runtime.hpp"
#include "state_registry.hpp"

namespace pelmora::shell {

struct Plugin;

// What plug-ins, commands and the start-up hook reach of the running shell.
class AppHandle {
public:
    virtual ~AppHandle() = default;

    virtual const AppContext& context() const = 0;
    virtual const Paths& paths() const = 0;
    virtual StateRegistry& state() = 0;
    virtual Runtime& runtime() = 0;

    // Delivers an event to the page's listeners (and native listeners); any thread.
    virtual void emit(std::string_view event, Json payload) = 0;
    // Sends one message on a channel that the page passed in a call's arguments; any thread.
    virtual void send_to_channel(std::uint64_t channel, Json message) = 0;
    // Runs `work` on the main thread (at once when already there).
    virtual void run_on_main(std::function<void()> work) = 0;

    // Adds a plug-in to the running application (the start-up hook adds the vault this way).
    virtual Result<void> add_plugin(Plugin plugin) = 0;

    // Files that the user picked in a dialog: admitted to the fs and asset scopes for this run.
    virtual void grant_picked_path(const std::filesystem::path& path) = 0;
    virtual bool is_picked_path(const std::filesystem::path& canonical) const = 0;

    // The command-line arguments the process was started with.
    virtual const std::vector<std::string>& arguments() const = 0;

    virtual void exit(int code) = 0;
    virtual void restart() = 0;
};

// Channel ids travel in call arguments as "__CHANNEL__:<id>".
Result<std::uint64_t> parse_channel(const Json& value);

}  // namespace pelmora::shell
