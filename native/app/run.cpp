#include "run.hpp"

#include <csignal>
#include <cstdlib>

#include <fmt/format.h>

#include "builder.hpp"
#include "core/panic.hpp"
#include "shell/embedded_assets.hpp"
#include "test_commands.hpp"

namespace pelmora::app {

void run(std::vector<std::string> argv)
{
    auto builder = make_builder();
    auto context = build_context_on_thread(shell::embedded_web_files());
    add_end_to_end_test_commands(builder, context, argv);
    auto app = builder.build(std::move(context), std::move(argv));
    if (!app)
        panic(fmt::format("error while building the application: {}", app.error()));
    std::exit((*app)->run());
}

void app_main(int argc, char** argv)
{
    // A write to a closed pipe or socket fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    install_terminate_handlers();
    run(std::vector<std::string>(argv, argv + argc));
}

}  // namespace pelmora::app
