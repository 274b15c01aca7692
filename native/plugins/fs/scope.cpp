/*
 * Decides whether a path lies within a set of allow and deny globs. The constructor compiles each
 * entry once into a list of components, with a leading variable replaced by its canonical
 * directory. allows splits the path in the same way and lets match walk both lists side by side,
 * so a plain wildcard cannot cross a slash. Both sides must begin with the component "/" for this
 * to work.
 */
#include "scope.hpp"

#include <fnmatch.h>

#include <optional>

#include "plugins/path/models.hpp"

namespace pelmora::plugins::fs {
namespace stdfs = std::filesystem;
namespace {

struct Variable {
    std::string_view name;
    std::string_view base;  // the path plug-in's name of its directory
};

constexpr Variable kVariables[] = {
    { "$APPCONFIG", "AppConfig" }, { "$APPDATA", "AppData" }, { "$APPLOCALDATA", "AppLocalData" }, { "$APPCACHE", "AppCache" },
    { "$APPLOG", "AppLog" }, { "$HOME", "Home" }, { "$DOWNLOAD", "Download" }, { "$RESOURCE", "Resource" }, { "$TEMP", "Temp" },
};

// Makes a directory name match only itself: /home/a[b] becomes /home/a\[b\]. A folder called **
// becomes \*\*, which match does not take for its wildcard.
std::string escape_glob(const std::string& literal)
{
    std::string out;
    for (char c : literal) {
        if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\')
            out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

// The entry's pattern split into components, the first being "/"; nothing when unusable.
std::optional<std::vector<std::string>> compile(const Json& entry, const shell::Paths& paths)
{
    const Json* value = &entry;
    if (entry.is_object()) {
        auto it = entry.find("path");
        if (it == entry.end())
            return std::nullopt;
        value = &*it;
    }
    if (!value->is_string())
        return std::nullopt;
    std::string text = value->get<std::string>();
    std::string prefix;
    if (!text.empty() && text[0] == '$') {
        // The variable is the whole first component, so $HOMEX/a is looked up as $HOMEX and is not
        // read as $HOME followed by X.
        auto end = text.find('/');
        auto name = text.substr(0, end);
        const Variable* variable = nullptr;
        for (const auto& v : kVariables) {
            if (v.name == name)
                variable = &v;
        }
        if (!variable)
            return std::nullopt;
        auto directory = path::base_directory(paths, variable->base);
        if (!directory || directory->empty())
            return std::nullopt;
        std::error_code ec;
        // Paths to be checked are canonical; a base directory reached through a link would match
        // none of them unless it were resolved here as well.
        auto canonical = stdfs::weakly_canonical(*directory, ec);
        if (ec)
            return std::nullopt;
        prefix = escape_glob(canonical.string());
        text = end == std::string::npos ? std::string() : text.substr(end);
    }
    std::string pattern = prefix + text;
    std::vector<std::string> components;
    if (pattern.empty())
        return std::nullopt;
    if (pattern[0] != '/')
        components.push_back("/");  // "*/**": a relative pattern is read from the root, as written
    std::size_t start = 0;
    while (start <= pattern.size()) {
        auto slash = pattern.find('/', start);
        auto part = pattern.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (start == 0 && slash == 0)
            components.push_back("/");
        else if (!part.empty() && part != ".")
            components.push_back(part);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return components;
}

// Answers whether pattern[pi..] covers path[si..] entirely; a pattern that ends before the path
// does not match.
bool match(const std::vector<std::string>& pattern, std::size_t pi, const std::vector<std::string>& path, std::size_t si)
{
    if (pi == pattern.size())
        return si == path.size();
    if (pattern[pi] == "**") {
        for (std::size_t k = si; k <= path.size(); ++k) {
            if (match(pattern, pi + 1, path, k))
                return true;
        }
        return false;
    }
    if (si == path.size())
        return false;
    // With no flags, a backslash escapes the next character, which escape_glob relies on, and a
    // leading dot is not special.
    if (fnmatch(pattern[pi].c_str(), path[si].c_str(), 0) != 0)
        return false;
    return match(pattern, pi + 1, path, si + 1);
}

// The order of the merged list has no effect, since a single match settles the answer.
std::vector<std::vector<std::string>> compile_all(const std::vector<Json>& a, const std::vector<Json>& b, const shell::Paths& paths)
{
    std::vector<std::vector<std::string>> out;
    for (const auto* list : { &a, &b }) {
        for (const auto& entry : *list) {
            if (auto compiled = compile(entry, paths))
                out.push_back(std::move(*compiled));
        }
    }
    return out;
}

}  // namespace

PathScope::PathScope(const shell::Access& access, const shell::Paths& paths)
    : m_allow(compile_all(access.command_scope.allow, access.global_scope.allow, paths))
    , m_deny(compile_all(access.command_scope.deny, access.global_scope.deny, paths))
{
}

bool PathScope::allows(const stdfs::path& path) const
{
    std::vector<std::string> components;
    for (const auto& part : path) {
        // Iterating a path yields "/" first and an empty last part after a trailing slash; the
        // empty part has no counterpart in a pattern.
        if (!part.empty())
            components.push_back(part.string());
    }
    // Escaped characters in the literal prefix compare against the path's own characters.
    for (const auto& pattern : m_deny) {
        if (match(pattern, 0, components, 0))
            return false;
    }
    for (const auto& pattern : m_allow) {
        if (match(pattern, 0, components, 0))
            return true;
    }
    // A path that no entry mentions is refused, so an empty allow list refuses everything.
    return false;
}

}  // namespace pelmora::plugins::fs
