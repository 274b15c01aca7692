#include "scope.hpp"

#include <fnmatch.h>

#include <vector>

namespace pelmora::plugins::opener::scope {
namespace {

const std::string* entry_text(const Json& entry, const char* key)
{
    if (entry.is_object()) {
        auto it = entry.find(key);
        if (it != entry.end() && it->is_string())
            return &it->get_ref<const std::string&>();
        return nullptr;
    }
    if (entry.is_string() && std::string_view(key) == "path")
        return &entry.get_ref<const std::string&>();
    return nullptr;
}

template <class Matches>
bool admitted(const shell::Access& access, const char* key, Matches matches)
{
    const auto any = [&](const std::vector<Json>& entries) {
        for (const auto& entry : entries)
            if (auto text = entry_text(entry, key); text && matches(*text))
                return true;
        return false;
    };
    if (any(access.command_scope.deny) || any(access.global_scope.deny))
        return false;
    return any(access.command_scope.allow) || any(access.global_scope.allow);
}

bool has_wildcard(const std::string& component)
{
    return component.find_first_of("*?[") != std::string::npos;
}

// Canonicalises the pattern's leading components that hold no wildcard, so that a base directory
// reached through a symbolic link matches the canonical paths it is compared with.
std::filesystem::path canonical_prefix(const std::filesystem::path& pattern)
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
    if (rest.empty())
        return canonical;
    return canonical / rest;
}

bool match_from(const std::vector<std::string>& pattern, std::size_t i, const std::vector<std::string>& path, std::size_t j)
{
    if (i == pattern.size())
        return j == path.size();
    if (pattern[i] == "**") {
        for (std::size_t k = j; k <= path.size(); ++k)
            if (match_from(pattern, i + 1, path, k))
                return true;
        return false;
    }
    if (j == path.size() || fnmatch(pattern[i].c_str(), path[j].c_str(), 0) != 0)
        return false;
    return match_from(pattern, i + 1, path, j + 1);
}

std::vector<std::string> components(const std::filesystem::path& path)
{
    std::vector<std::string> parts;
    for (const auto& part : path)
        if (!part.empty())
            parts.push_back(part.string());
    return parts;
}

}  // namespace

bool url_allowed(const shell::Access& access, const std::string& url)
{
    return admitted(access, "url", [&](const std::string& pattern) { return fnmatch(pattern.c_str(), url.c_str(), 0) == 0; });
}

Result<std::filesystem::path> resolve_variables(const std::string& pattern, const shell::Paths& paths)
{
    if (pattern.empty() || pattern[0] != '$')
        return std::filesystem::path(pattern);
    auto slash = pattern.find('/');
    auto name = pattern.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    Result<std::filesystem::path> base = fail("unknown path variable $" + name);
    if (name == "APPCONFIG")
        base = paths.app_config();
    else if (name == "APPDATA")
        base = paths.app_data();
    else if (name == "APPLOCALDATA")
        base = paths.app_local_data();
    else if (name == "APPCACHE")
        base = paths.app_cache();
    else if (name == "APPLOG")
        base = paths.app_log();
    else if (name == "HOME")
        base = paths.home();
    else if (name == "DOWNLOAD")
        base = paths.download();
    else if (name == "RESOURCE")
        base = paths.resources();
    if (!base || slash == std::string::npos)
        return base;
    return *base / pattern.substr(slash + 1);
}

bool glob_match_path(const std::filesystem::path& pattern, const std::filesystem::path& path)
{
    return match_from(components(pattern), 0, components(path), 0);
}

bool path_allowed(const shell::Access& access, const shell::Paths& paths, const std::filesystem::path& canonical)
{
    return admitted(access, "path", [&](const std::string& text) {
        auto pattern = resolve_variables(text, paths);
        if (!pattern || !pattern->is_absolute())
            return false;
        return glob_match_path(canonical_prefix(*pattern), canonical);
    });
}

}  // namespace pelmora::plugins::opener::scope
