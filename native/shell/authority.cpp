/*
 * Decides whether a caller may run a command and gathers the scopes that the command then works
 * with. Denied entries are looked at first and one match ends the check; after that at least one
 * allowed entry must match. Entries are matched on origin first and then on window or web view
 * label.
 */
#include "authority.hpp"

#include <fnmatch.h>

#include <fmt/format.h>

#include "core/utf8.hpp"

namespace pelmora::shell {
namespace {

bool glob_matches(const std::vector<std::string>& patterns, std::string_view value)
{
    std::string subject(value);
    for (const auto& pattern : patterns) {
        if (fnmatch(pattern.c_str(), subject.c_str(), 0) == 0)
            return true;
    }
    return false;
}

bool entry_matches(const CommandEntry& entry, const Caller& caller)
{
    if (entry.local != caller.local)
        return false;
    if (!entry.local && !glob_matches(entry.remote_urls, caller.url))
        return false;
    // A matching window or a matching web view is enough; both are not required.
    if (!glob_matches(entry.windows, caller.window) && !(!entry.webviews.empty() && glob_matches(entry.webviews, caller.webview)))
        return false;
    return true;
}

}  // namespace

Result<Access> resolve_access(const Authority& authority, const std::string& command_key, const Caller& caller)
{
    // Each refusal gives the same text, so the caller cannot tell a denied command from one that
    // was not granted.
    auto refusal = [&] { return fail(fmt::format(fmt::runtime(kNotAllowedByAcl), clipped(command_key))); };

    if (auto denied = authority.denied.find(command_key); denied != authority.denied.end()) {
        for (const auto& entry : denied->second) {
            if (entry_matches(entry, caller))
                return refusal();
        }
    }
    auto allowed = authority.allowed.find(command_key);
    if (allowed == authority.allowed.end())
        return refusal();

    Access access;
    bool granted = false;
    // The loop does not stop at the first match: scopes of all matching entries are joined, both
    // their allow and deny lists.
    for (const auto& entry : allowed->second) {
        if (!entry_matches(entry, caller))
            continue;
        granted = true;
        if (entry.scope) {
            if (auto scope = authority.command_scopes.find(*entry.scope); scope != authority.command_scopes.end()) {
                access.command_scope.allow.insert(access.command_scope.allow.end(), scope->second.allow.begin(), scope->second.allow.end());
                access.command_scope.deny.insert(access.command_scope.deny.end(), scope->second.deny.begin(), scope->second.deny.end());
            }
        }
    }
    if (!granted)
        return refusal();

    std::string plugin;
    // "plugin:fs|read" has its bar at 9, so 9 - 7 = 2 characters are taken: "fs". Other commands
    // leave the name empty and get no global scope.
    if (command_key.rfind("plugin:", 0) == 0)
        plugin = command_key.substr(7, command_key.find('|') - 7);
    if (auto global = authority.global_scopes.find(plugin); !plugin.empty() && global != authority.global_scopes.end())
        access.global_scope = global->second;
    return access;
}

}  // namespace pelmora::shell
