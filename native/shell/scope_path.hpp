#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "authority.hpp"
#include "core/json.hpp"
#include "core/result.hpp"
#include "paths.hpp"

namespace pelmora::shell {

// Replaces a leading base-directory variable ($APPCONFIG, $APPDATA, $APPLOCALDATA, $APPCACHE,
// $APPLOG, $HOME, $DOWNLOAD, $RESOURCE) by its directory. An unknown variable or a directory that
// cannot be resolved is an error.
Result<std::filesystem::path> resolve_path_variables(std::string_view pattern, const Paths& paths);

// Globs over path components: "*", "?" and "[...]" match within one component, "**" matches any
// number of components. A component that begins with "." is matched only by a pattern component
// that begins with "." itself, so wildcards never reach hidden files and folders.
bool path_glob_match(const std::filesystem::path& pattern, const std::filesystem::path& path);

// Whether a file was picked by the user in a dialog during this run (AppHandle::is_picked_path).
using PickedPath = std::function<bool(const std::filesystem::path& canonical)>;

// A file-system scope: allowed and denied path patterns (plain strings or objects {"path": ...}),
// resolved once against the base directories. Entries whose variable cannot be resolved match
// nothing.
class PathScope {
public:
    PathScope(const std::vector<Json>& allow, const std::vector<Json>& deny, const Paths& paths, PickedPath picked = {});
    // The command scope and the plug-in's global scope together.
    static PathScope from_access(const Access& access, const Paths& paths, PickedPath picked = {});

    // The path is made absolute-canonical first (symbolic links and ".." resolved as far as the
    // path exists); relative paths are refused. A denied match refuses; otherwise an allowed match
    // or a picked file admits.
    bool allows(const std::filesystem::path& path) const;

private:
    std::vector<std::filesystem::path> m_allow;
    std::vector<std::filesystem::path> m_deny;
    PickedPath m_picked;
};

}  // namespace pelmora::shell
