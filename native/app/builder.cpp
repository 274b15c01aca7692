/*
 * Assembles the shell's builder for the application: plug-ins first, then the shared sign-in
 * state, the command table and the start-up hook. Plug-ins are registered in the order they are to
 * be set up, so moving a line here changes the start-up sequence. Nothing is started here; the
 * caller receives the configured builder.
 */
#include "builder.hpp"

#include <algorithm>

#include "auth/auth_state.hpp"
#include "auth/credential_store.hpp"
#include "dispatcher.hpp"
#include "own_plugins.hpp"
#include "plugins/app/plugin.hpp"
#include "plugins/deep_link/plugin.hpp"
#include "plugins/dialog/plugin.hpp"
#include "plugins/event/plugin.hpp"
#include "plugins/fs/plugin.hpp"
#include "plugins/http/plugin.hpp"
#include "plugins/opener/plugin.hpp"
#include "plugins/os/plugin.hpp"
#include "plugins/path/plugin.hpp"
#include "plugins/process/plugin.hpp"
#include "plugins/shell_open/plugin.hpp"
#include "plugins/resources/plugin.hpp"
#include "plugins/single_instance/plugin.hpp"
#include "plugins/sql/plugin.hpp"
#include "plugins/updater/plugin.hpp"
#include "setup.hpp"

namespace pelmora::app {

shell::Builder make_builder()
{
    shell::Builder builder;
    // The shell's core: application information, events, paths and the page's resource ids.
    builder.plugin(plugins::app::plugin()).plugin(plugins::event::plugin()).plugin(plugins::path::plugin()).plugin(plugins::resources::plugin());

    builder.plugin(plugins::updater::plugin())
        .plugin(plugins::process::plugin())
        .plugin(plugins::single_instance::plugin(forward_second_instance_links))
        .plugin(plugins::deep_link::plugin())
        .plugin(plugins::opener::plugin())
        .plugin(plugins::http::plugin())
        .plugin(plugins::shell_open::plugin())
        .plugin(plugins::os::plugin())
        .plugin(plugins::dialog::plugin())
        .plugin(plugins::fs::plugin())
        .plugin(plugins::sql::plugin())
        .plugin(orientation_plugin());
    // Moves the plug-ins out of the returned list, behind the orientation plug-in, which keeps
    // them last in the order.
    for (auto& plugin : inert_plugins())
        builder.plugin(std::move(plugin));

    builder.manage(std::make_shared<auth::AuthState>(auth::secret_service_store(PELMORA_IDENTIFIER)));
    builder.commands(command_table());
    // Captures nothing, so the hook can run long after make_builder has returned.
    builder.setup([](shell::AppHandle& app) -> Result<void> {
        auto done = on_app_setup(app);
        // For the start-up tests: the process ends once the hook has run.
        const auto& args = app.arguments();
        // Exits just when the set-up succeeded; otherwise the error is returned and a start-up
        // test does not see status 0 for a failed hook.
        if (done && std::find(args.begin(), args.end(), kExitAfterSetupFlag) != args.end())
            app.exit(0);
        return done;
    });
    return builder;
}

}  // namespace pelmora::app
