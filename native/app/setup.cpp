/*
 * Does the start-up work that needs a built application, and passes opened links on to the page as
 * events. Set-up runs in a fixed order: data folder, crash recorder, stored sign-in tokens, vault
 * plug-in, link handler. A missing folder or sign-in state panics, a problem with the stored
 * tokens only writes a line, and a vault error is returned to the caller.
 */
#include "setup.hpp"

#include <cstdio>

#include <fmt/format.h>

#include "auth/auth_state.hpp"
#include "core/panic.hpp"
#include "crash_record.hpp"
#include "plugins/deep_link/deep_links.hpp"
#include "plugins/vault/plugin.hpp"
#include "whatwg_url.hpp"

namespace pelmora::app {

void forward_deep_links(shell::AppHandle& app, const Json& payload)
{
    // One bad element discards the whole payload: it did not come from the system as expected.
    if (!payload.is_array())
        return;
    // Links are collected before the first event goes out, so a valid link followed by the number
    // 7 emits nothing at all.
    std::vector<std::string> urls;
    for (const auto& element : payload) {
        auto url = element.is_string() ? serialize_absolute_url(element.get_ref<const std::string&>()) : std::nullopt;
        if (!url)
            return;
        urls.push_back(std::move(*url));
    }
    for (auto& url : urls)
        app.emit(kDeepLinkEvent, std::move(url));
}

void forward_second_instance_links(shell::AppHandle& app, std::vector<std::string> args, std::string)
{
    for (auto& arg : args) {
        // Searching backwards from position 0 can match only at the start. Other arguments are
        // skipped one by one, and a match is sent exactly as received, without being parsed.
        if (arg.rfind(kUrlSchemePrefix, 0) == 0)
            app.emit(kDeepLinkEvent, std::move(arg));
    }
}

Result<void> on_app_setup(shell::AppHandle& app, const LineSink& write_line)
{
    auto data = app.paths().app_data();
    if (!data)
        panic(fmt::format(fmt::runtime(kNoAppDataPath), data.error()));

    install_crash_recorder(*data / kCrashFileName);

    auto state = app.state().try_get<auth::AuthState>();
    if (!state)
        panic("the sign-in state is not registered");

    using Kind = auth::LoadOutcome::Kind;
    // The three outcomes below are reported and set-up goes on, so unreadable or invalid tokens do
    // not keep the application from starting.
    auto loaded = auth::configure_auth_token_persistence(*state, *data);
    if (!loaded)
        write_line(fmt::format(fmt::runtime(kConfigurePersistenceFailed), loaded.error()));
    else if (loaded->kind == Kind::ReadFailed)
        write_line(fmt::format(fmt::runtime(kReadStoredTokensFailed), loaded->cause));
    else if (loaded->kind == Kind::Invalid)
        write_line(fmt::format(fmt::runtime(kStoredTokensInvalid), loaded->cause));

    auto local = app.paths().app_local_data();
    if (!local)
        panic(fmt::format(fmt::runtime(kNoAppLocalDataPath), local.error()));

    auto vault = TRY(plugins::vault::plugin(*local / kVaultSaltFileName));
    TRY(app.add_plugin(std::move(vault)));

    // The handler keeps a reference to app, so app must outlive it. Without the deep-link state no
    // handler is registered and set-up still succeeds.
    if (auto links = app.state().try_get<plugins::deep_link::DeepLinks>())
        links->on_open_url([&app](const std::vector<std::string>& urls) { forward_deep_links(app, Json(urls)); });
    return {};
}

Result<void> on_app_setup(shell::AppHandle& app)
{
    return on_app_setup(app, [](const std::string& line) {
        // The line break is joined on first so that text and break go out in one write, and the
        // flush keeps the line from waiting in a buffer.
        auto text = line + "\n";
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
    });
}

}  // namespace pelmora::app
