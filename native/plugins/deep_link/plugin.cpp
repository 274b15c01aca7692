/*
 * Picks the deep-link URLs out of the launch arguments and lets the page ask for them. Set-up
 * registers a shared DeepLinks handle, forwards what it hears to the page as an event, then feeds
 * it the launch arguments that match a configured scheme. get_current later reads the same handle
 * from the state registry, so it also answers URLs opened after the launch.
 */
#include "plugin.hpp"

#include <algorithm>
#include <cctype>
#include <memory>

#include "deep_links.hpp"
#include "error.hpp"

namespace pelmora::plugins::deep_link {
namespace {

bool starts_with_scheme(const std::string& argument, const std::string& scheme)
{
    // The length test keeps the index and the comparison below in range. With scheme "other",
    // "otherwise:no" fails because position 5 holds 'w', not ':'.
    if (argument.size() <= scheme.size() || argument[scheme.size()] != ':')
        return false;
    return std::equal(scheme.begin(), scheme.end(), argument.begin(),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

Result<void> setup(shell::AppHandle& app)
{
    auto links = std::make_shared<DeepLinks>();
    // If the registry does not take the new handle, continue with the registered one, since
    // get_current reads that one.
    if (!app.state().manage(links))
        links = app.state().try_get<DeepLinks>();
    // Subscribed before open_urls below, so launch URLs are emitted as an event too. The listener
    // keeps a reference to app, which must outlive its use.
    links->on_open_url([&app](const std::vector<std::string>& urls) { app.emit(kNewUrlEvent, Json(urls)); });

    const auto& plugins = app.context().config.plugins;
    auto schemes = configured_schemes(plugins.is_object() && plugins.contains(kName) ? plugins[kName] : Json());
    if (auto urls = launch_urls(app.arguments(), schemes); !urls.empty())
        links->open_urls(std::move(urls));
    return {};
}

Result<Json> get_current(shell::Call& call)
{
    auto links = call.app.state().try_get<DeepLinks>();
    if (!links)
        return fail(std::string(error::kNotSetUp));
    auto urls = links->current();
    return urls.empty() ? Json(nullptr) : Json(urls);
}

}  // namespace

std::vector<std::string> configured_schemes(const Json& plugin_config)
{
    std::vector<std::string> schemes;
    if (plugin_config.is_object() && plugin_config.contains("desktop") && plugin_config["desktop"].is_array()) {
        for (const auto& entry : plugin_config["desktop"]) {
            if (!entry.is_object() || !entry.contains("schemes") || !entry["schemes"].is_array())
                continue;
            for (const auto& scheme : entry["schemes"])
                if (scheme.is_string() && !scheme.get_ref<const std::string&>().empty())
                    schemes.push_back(scheme.get<std::string>());
        }
    }
    if (schemes.empty())
        schemes.push_back("pelmora");
    return schemes;
}

std::vector<std::string> launch_urls(const std::vector<std::string>& arguments, const std::vector<std::string>& schemes)
{
    std::vector<std::string> urls;
    for (const auto& argument : arguments)
        if (std::any_of(schemes.begin(), schemes.end(), [&](const auto& s) { return starts_with_scheme(argument, s); }))
            urls.push_back(argument);
    return urls;
}

shell::Plugin plugin() { return shell::Plugin { kName, setup, shell::CommandTable({ { "get_current", shell::Runs::Inline, get_current } }) }; }

}  // namespace pelmora::plugins::deep_link
