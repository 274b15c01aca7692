/*
 * Turns configured patterns into globs with real directories and decides which file a request path
 * may reach. Pattern roots and requested files are both brought to canonical form, so that the
 * text match compares paths with their links resolved. A request is split, decoded segment by
 * segment, resolved on disk and only then matched against the scope or the user's picks.
 */
#include "local_files.hpp"

#include <fnmatch.h>

#include <array>
#include <optional>

namespace pelmora::shell {
namespace {

namespace fs = std::filesystem;

// A directory name may itself contain glob characters; escaped, "/data/a[1]" matches just that
// directory and not "/data/a1".
std::string glob_escape(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        if (c == '*' || c == '?' || c == '[' || c == '\\')
            escaped.push_back('\\');
        escaped.push_back(c);
    }
    return escaped;
}

std::optional<fs::path> variable_root(std::string_view name, const Paths& paths)
{
    auto found = paths.by_variable(name);
    Result<fs::path> root = found ? *found : fail("");
    if (!root)
        return std::nullopt;
    std::error_code ec;
    // The directory need not exist yet, which is why the weak form is used; on an error the root
    // is kept unresolved.
    auto canonical = fs::weakly_canonical(*root, ec);
    return ec ? *root : canonical;
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> percent_decode(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded.push_back(text[i]);
            continue;
        }
        // Both digits must be present: "%4" is refused, while "%41" gives 4 * 16 + 1 = 65, an "A".
        if (i + 2 >= text.size())
            return std::nullopt;
        int high = hex_value(text[i + 1]);
        int low = hex_value(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        decoded.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return decoded;
}

}  // namespace

AssetScope AssetScope::resolve(const std::vector<std::string>& patterns, const Paths& paths)
{
    AssetScope scope;
    for (const auto& pattern : patterns) {
        if (pattern.empty() || pattern[0] != '$')
            continue;
        auto end = pattern.find('/');
        auto name = std::string_view(pattern).substr(1, end == std::string::npos ? std::string::npos : end - 1);
        auto root = variable_root(name, paths);
        if (!root)
            continue;
        auto rest = end == std::string::npos ? std::string() : pattern.substr(end);
        scope.m_patterns.push_back(glob_escape(root->string()) + rest);
    }
    return scope;
}

bool AssetScope::allows(const fs::path& canonical) const
{
    const auto subject = canonical.string();
    for (const auto& pattern : m_patterns) {
        if (fnmatch(pattern.c_str(), subject.c_str(), 0) == 0)
            return true;
    }
    return false;
}

std::variant<fs::path, FileRefusal> resolve_file_request(
    std::string_view request_path, std::string_view prefix, const AssetScope& scope, const std::function<bool(const fs::path&)>& picked)
{
    // "/<prefix>/" must lead the path exactly.
    if (prefix.empty() || request_path.size() < prefix.size() + 2 || request_path[0] != '/' || request_path.substr(1, prefix.size()) != prefix
        || request_path[prefix.size() + 1] != '/')
        return FileRefusal::NotFound;

    fs::path lexical = "/";
    auto rest = request_path.substr(prefix.size() + 2);
    while (!rest.empty()) {
        auto slash = rest.find('/');
        auto raw = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view {} : rest.substr(slash + 1);
        auto segment = percent_decode(raw);
        // A decoded slash would turn one segment into several, or replace the whole path if it
        // came first; a zero byte would cut the path short in system calls.
        if (!segment || segment->find('\0') != std::string::npos || segment->find('/') != std::string::npos)
            return FileRefusal::NotFound;
        if (*segment == "..")
            return FileRefusal::Forbidden;
        // An empty segment or "." adds nothing, so "/PFX//a/./b" resolves like "/PFX/a/b".
        if (segment->empty() || *segment == ".")
            continue;
        lexical /= *segment;
    }

    std::error_code ec;
    auto canonical = fs::canonical(lexical, ec);
    if (ec) {
        // A missing file outside the scope is refused as such, so the answer does not tell which
        // files exist there.
        auto near = fs::weakly_canonical(lexical, ec);
        return !ec && (scope.allows(near) || picked(near)) ? FileRefusal::NotFound : FileRefusal::Forbidden;
    }
    // The check runs on the canonical path, so a link inside the scope that leads out of it fails.
    if (!scope.allows(canonical) && !picked(canonical))
        return FileRefusal::Forbidden;
    // Directories and devices end here even when the scope admits their path.
    if (!fs::is_regular_file(canonical, ec))
        return FileRefusal::NotFound;
    return canonical;
}

}  // namespace pelmora::shell
