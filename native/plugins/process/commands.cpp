#include "commands.hpp"

namespace pelmora::plugins::process {

void restart(shell::Invoke& invoke, shell::AppHandle& app)
{
    invoke.responder.resolve(nullptr);
    app.run_on_main([&app] { app.restart(); });
}

}  // namespace pelmora::plugins::process
