/*
 * Answers whether a call's scopes admit a URL or a canonical path, counting command and global
 * entries together. URLs are matched here entry by entry, while path entries are picked out,
 * merged and judged by the shell's PathScope.
 */
#include "scope.hpp"

#include "shell/scope_path.hpp"
#include "shell/scope_url.hpp"

namespace pelmora::plugins::opener::scope {
namespace {

bool any_url_match(const std::vector<Json>& entries, const std::string& url)
{
    for (const auto& entry : entries) {
        // Only objects with a string `url` take part; others are passed over.
        if (!entry.is_object())
            continue;
        auto it = entry.find("url");
        if (it != entry.end() && it->is_string() && shell::url_glob_match(it->get_ref<const std::string&>(), url))
            return true;
    }
    return false;
}

}  // namespace

bool url_allowed(const shell::Access& access, const std::string& url)
{
    // Both deny lists come first, so a command's allow cannot undo a global denial.
    if (any_url_match(access.command_scope.deny, url) || any_url_match(access.global_scope.deny, url))
        return false;
    return any_url_match(access.command_scope.allow, url) || any_url_match(access.global_scope.allow, url);
}

bool path_allowed(const shell::Access& access, const shell::Paths& paths, const std::filesystem::path& canonical)
{
    // URL entries of the global scope are no path patterns; only path entries take part.
    const auto paths_only = [](const std::vector<Json>& entries) {
        std::vector<Json> kept;
        // Unlike in the URL check, a plain string counts here, as a path pattern.
        for (const auto& entry : entries)
            if (entry.is_string() || (entry.is_object() && entry.contains("path")))
                kept.push_back(entry);
        return kept;
    };
    std::vector<Json> allow = paths_only(access.command_scope.allow), deny = paths_only(access.command_scope.deny);
    // paths_only returns copies, so moving from them leaves the access object untouched.
    for (auto& entry : paths_only(access.global_scope.allow))
        allow.push_back(std::move(entry));
    for (auto& entry : paths_only(access.global_scope.deny))
        deny.push_back(std::move(entry));
    return shell::PathScope(allow, deny, paths).allows(canonical);
}

}  // namespace pelmora::plugins::opener::scope
