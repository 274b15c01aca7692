#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/context.hpp"

namespace pelmora::app {

// Builds the application context on a thread of its own with an 8 MiB stack and waits for it.
// A thread that cannot be started panics; a construction that panics writes one line to standard
// error and ends the process with status 101.
using ContextFactory = std::function<shell::AppContext(std::shared_ptr<const shell::AssetProvider>)>;
shell::AppContext build_context_on_thread(std::shared_ptr<const shell::AssetProvider> assets, const ContextFactory& factory);
shell::AppContext build_context_on_thread(std::shared_ptr<const shell::AssetProvider> assets);

// The run entry: builder, context, shell, event loop. Never returns.
[[noreturn]] void run(std::vector<std::string> argv);

// The process entry: ignores SIGPIPE and calls run.
[[noreturn]] void app_main(int argc, char** argv);

}  // namespace pelmora::app
