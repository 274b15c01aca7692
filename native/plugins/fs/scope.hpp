#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "shell/authority.hpp"
#include "shell/paths.hpp"

namespace pelmora::plugins::fs {

// The file-system scope of one call: the command scope merged with the plug-in's global scope.
// Entries are path globs, as plain strings or objects with `path`, that may begin with a variable
// ($APPCONFIG, $APPDATA, $APPLOCALDATA, $APPCACHE, $APPLOG, $HOME, $DOWNLOAD, $RESOURCE, $TEMP).
// "*" matches within one path component (leading dots included), "**" any number of components;
// an entry that names an unknown variable, or one whose directory is unknown, matches nothing.
class PathScope {
public:
    PathScope(const shell::Access& access, const shell::Paths& paths);

    // `path` must be absolute and canonical; a denied entry wins over any allowed one.
    bool allows(const std::filesystem::path& path) const;

private:
    std::vector<std::vector<std::string>> m_allow;
    std::vector<std::vector<std::string>> m_deny;
};

}  // namespace pelmora::plugins::fs
