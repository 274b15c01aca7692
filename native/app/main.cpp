// A stand-in run entry for driving the shell in tests: a context from defaults and a capability
// that grants the crash-record query and the event commands. The application's real run entry
// replaces this file.
#include <cstdio>

#include "core/panic.hpp"
#include "plugins/event/plugin.hpp"
#include "shell/builder.hpp"
#include "shell/embedded_assets.hpp"
#include "shell/event_hub.hpp"
#include "shell/testing/fake_app.hpp"

using namespace pelmora;

namespace {

shell::AppContext stand_in_context()
{
    shell::AppContext context;
    auto& config = context.config;
    config.product_name = "Pelmora";
    config.version = "1.4.2";
    config.identifier = PELMORA_IDENTIFIER;
    config.windows.push_back(shell::WindowConfig { "main", "index.html", "Pelmora", 1024, 768, 320, 400 });
    config.csp = "default-src 'self' ipc: http://ipc.localhost asset:; "
                 "img-src 'self' asset: http://asset.localhost blob: data: http://127.0.0.1:10000 http://127.0.0.1:7071/feeds/blog/images/; "
                 "style-src 'self' 'unsafe-inline'; style-src-attr 'unsafe-inline'; style-src-elem 'self' 'unsafe-inline'; "
                 "connect-src 'self' ipc: http://ipc.localhost blob: asset: https://asset.localhost http://asset.localhost "
                 "http://127.0.0.1:7071 http://127.0.0.1:10000 ws://127.0.0.1:7071; "
                 "object-src 'self' blob:; "
                 "media-src 'self' asset: http://asset.localhost blob: data: http://127.0.0.1:10000; "
                 "frame-src 'self' blob:;";
    config.asset_scope = { "$APPDATA/**", "$APPDATA/*", "$APPDATA/", "$APPDATA", "*/**" };
    context.authority = shell::fakes::grant({ "take_pending_native_crash", "plugin:event|listen", "plugin:event|unlisten",
        "plugin:event|emit", "plugin:event|emit_to" });
    context.assets = shell::embedded_web_files();
    context.development = true;
    return context;
}

}  // namespace

int main(int argc, char** argv)
{
    install_terminate_handlers();
    shell::Builder builder;
    builder.plugin(plugins::event::plugin())
        .invoke_handler([](shell::Invoke& invoke, shell::AppHandle&) {
            if (invoke.command != "take_pending_native_crash")
                return false;
            invoke.responder.resolve(nullptr);
            return true;
        })
        .setup([](shell::AppHandle& app) -> Result<void> {
            // Lets the end-to-end tests see a native emit reach the page.
            app.state().try_get<shell::EventHub>()->listen_native("e2e-ping", [&app](const Json& payload) { app.emit("e2e-pong", payload); });
            return {};
        });
    auto app = builder.build(stand_in_context(), std::vector<std::string>(argv, argv + argc));
    if (!app) {
        std::fprintf(stderr, "%s\n", app.error().c_str());
        return 1;
    }
    return (*app)->run();
}
