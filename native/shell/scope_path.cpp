/*
 * Decides whether a file path lies within a scope of allow and deny patterns. Construction turns
 * the entries into absolute patterns: variables are replaced and the literal leading part is
 * canonicalised. A check canonicalises the path in the same way and compares the two component by
 * component, denials first, then allowances, then the picked-file callback.
 */
#include "scope_path.hpp"

#include <fnmatch.h>

#include <string>

namespace pelmora::shell {
namespace {

// The pointer refers into the entry and is valid as long as the entry lives. Null marks an entry
// of another shape, which compile skips.
const std::string* pattern_text(const Json& entry)
{
    if (entry.is_string())
        return &entry.get_ref<const std::string&>();
    if (entry.is_object()) {
        auto it = entry.find("path");
        if (it != entry.end() && it->is_string())
            return &it->get_ref<const std::string&>();
    }
    return nullptr;
}

bool has_wildcard(const std::string& component) { return component.find_first_of("*?[") != std::string::npos; }

// The pattern's leading literal components are canonicalised like the paths they are compared
// with, so that a base directory reached through a symbolic link still matches.
std::filesystem::path canonical_pattern(const std::filesystem::path& pattern)
{
    std::filesystem::path fixed, rest;
    bool wild = false;
    for (const auto& part : pattern) {
        wild = wild || has_wildcard(part.string());
        (wild ? rest : fixed) /= part;
    }
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(fixed, ec);
    if (ec)
        canonical = fixed.lexically_normal();
    return rest.empty() ? canonical : canonical / rest;
}

// Drops the root and the empty component that a trailing slash leaves, so "/a/" and "/a" both give
// one component, "a".
std::vector<std::string> components(const std::filesystem::path& path)
{
    std::vector<std::string> parts;
    for (const auto& part : path) {
        if (!part.empty() && part != "/")
            parts.push_back(part.string());
    }
    return parts;
}

bool component_match(const std::string& pattern, const std::string& component)
{
    // FNM_PERIOD: a leading "." must be matched literally.
    return fnmatch(pattern.c_str(), component.c_str(), FNM_PERIOD) == 0;
}

bool match_from(const std::vector<std::string>& pattern, std::size_t i, const std::vector<std::string>& path, std::size_t j)
{
    if (i == pattern.size())
        return j == path.size();
    if (pattern[i] == "**") {
        for (std::size_t k = j;; ++k) {
            if (match_from(pattern, i + 1, path, k))
                return true;
            if (k == path.size() || path[k].front() == '.')
                return false;
        }
    }
    if (j == path.size() || !component_match(pattern[i], path[j]))
        return false;
    return match_from(pattern, i + 1, path, j + 1);
}

std::vector<std::filesystem::path> compile(const std::vector<Json>& entries, const Paths& paths)
{
    std::vector<std::filesystem::path> compiled;
    for (const auto& entry : entries) {
        auto text = pattern_text(entry);
        if (!text)
            continue;
        auto resolved = resolve_path_variables(*text, paths);
        if (!resolved || !resolved->is_absolute()) {
            // "*/**" and other relative patterns stand for paths anywhere below the root.
            if (resolved && !text->empty() && (*text)[0] != '$')
                compiled.push_back(std::filesystem::path("/") / *resolved);
            continue;
        }
        compiled.push_back(canonical_pattern(*resolved));
    }
    return compiled;
}

}  // namespace

Result<std::filesystem::path> resolve_path_variables(std::string_view pattern, const Paths& paths)
{
    if (pattern.empty() || pattern[0] != '$')
        return std::filesystem::path(pattern);
    auto slash = pattern.find('/');
    auto name = pattern.substr(1, slash == std::string_view::npos ? std::string_view::npos : slash - 1);
    Result<std::filesystem::path> base = fail("unknown path variable $" + std::string(name));
    if (auto found = paths.by_variable(name))
        base = *found;
    if (!base || slash == std::string_view::npos || slash + 1 == pattern.size())
        return base;
    return *base / std::string(pattern.substr(slash + 1));
}

bool path_glob_match(const std::filesystem::path& pattern, const std::filesystem::path& path)
{
    return match_from(components(pattern), 0, components(path), 0);
}

PathScope::PathScope(const std::vector<Json>& allow, const std::vector<Json>& deny, const Paths& paths, PickedPath picked)
    : m_allow(compile(allow, paths))
    , m_deny(compile(deny, paths))
    , m_picked(std::move(picked))
{
}

// Merging the lists means that a denial from either scope overrides an allowance from the other.
PathScope PathScope::from_access(const Access& access, const Paths& paths, PickedPath picked)
{
    auto allow = access.command_scope.allow;
    allow.insert(allow.end(), access.global_scope.allow.begin(), access.global_scope.allow.end());
    auto deny = access.command_scope.deny;
    deny.insert(deny.end(), access.global_scope.deny.begin(), access.global_scope.deny.end());
    return PathScope(allow, deny, paths, std::move(picked));
}

bool PathScope::allows(const std::filesystem::path& path) const
{
    // Refused before canonicalising, which would otherwise resolve a relative path against the
    // process's current directory.
    if (!path.is_absolute())
        return false;
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(path, ec);
    if (ec)
        return false;
    // Denials come first so that neither an allow pattern nor a user's pick can override them.
    for (const auto& pattern : m_deny) {
        if (path_glob_match(pattern, canonical))
            return false;
    }
    for (const auto& pattern : m_allow) {
        if (path_glob_match(pattern, canonical))
            return true;
    }
    // An empty callback admits nothing. A set one receives the canonical path, not the caller's
    // spelling.
    return m_picked && m_picked(canonical);
}

}  // namespace pelmora::shell
