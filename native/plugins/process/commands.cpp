#include "commands.hpp"

#include "plugins/single_instance/plugin.hpp"

namespace pelmora::plugins::process {

void restart(const shell::Invoke& invoke, shell::AppHandle& app)
{
    invoke.responder.resolve(nullptr);
    app.run_on_main([&app] {
        // The new process starts while this one still ends: it must find no instance to hand
        // itself to.
        if (auto instance = app.state().try_get<single_instance::Instance>())
            instance->release();
        app.restart();
    });
}

}  // namespace pelmora::plugins::process
