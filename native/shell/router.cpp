/*
 * Keeps the registered plug-ins and takes a call through its checks to a handler. A call must come
 * from the main frame and a local origin, then pass resolve_access, before a command table is
 * searched; the access found there goes on to the handler. The mutex guards the plug-in map and
 * its order, and is released before plug-in code runs.
 */
#include "router.hpp"

#include <fmt/format.h>

#include "core/utf8.hpp"

namespace pelmora::shell {

void Router::add_plugin(Plugin plugin)
{
    std::lock_guard lock(m_mutex);
    auto name = plugin.name;
    // Adding a name again replaces the plug-in but keeps its first place in the set-up order.
    if (!m_plugins.count(name))
        m_order.push_back(name);
    m_plugins[name] = std::make_shared<Plugin>(std::move(plugin));
}

bool Router::has_plugin(const std::string& name) const
{
    std::lock_guard lock(m_mutex);
    return m_plugins.count(name) != 0;
}

Result<void> Router::setup_plugins(AppHandle& app)
{
    // The list is copied so that set-up steps run without the lock; a step that calls add_plugin
    // or has_plugin would otherwise deadlock. A plug-in added during this pass is not set up by
    // it.
    std::vector<std::shared_ptr<Plugin>> plugins;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& name : m_order)
            plugins.push_back(m_plugins.at(name));
    }
    for (const auto& plugin : plugins) {
        if (plugin->setup) {
            TRY(plugin->setup(app));
        }
    }
    return {};
}

void Router::dispatch(Invoke invoke, AppHandle& app) const
{
    const auto refused = [&] { invoke.responder.reject(fmt::format(fmt::runtime(kNotAllowedByAcl), clipped(invoke.command))); };
    if (!invoke.from_main_frame || !invoke.from_local_origin)
        return refused();

    Caller caller { invoke.window_label, invoke.webview_label, invoke.from_local_origin, {} };
    auto access = resolve_access(app.context().authority, invoke.command, caller);
    if (!access)
        return invoke.responder.reject(access.error());

    const auto not_found = [&] { invoke.responder.reject(fmt::format(fmt::runtime(kCommandNotFound), clipped(invoke.command))); };
    if (auto target = split_plugin_command(invoke.command)) {
        // This share keeps the plug-in alive during the call even if add_plugin replaces it
        // meanwhile.
        std::shared_ptr<Plugin> plugin;
        {
            std::lock_guard lock(m_mutex);
            auto it = m_plugins.find(target->plugin);
            if (it != m_plugins.end())
                plugin = it->second;
        }
        if (!plugin || !plugin->commands.dispatch(target->command, invoke, app, *access))
            not_found();
        return;
    }
    if (!m_commands.dispatch(invoke.command, invoke, app, *access))
        not_found();
}

}  // namespace pelmora::shell
