#pragma once

#include <filesystem>
#include <string>

#include "shell/authority.hpp"
#include "shell/paths.hpp"

// The opener's reading of its scope entries: objects {"url": pattern} and {"path": pattern} (a
// plain string is a path pattern). An argument is admitted when an allowed entry of the command
// scope or the global scope matches it and no denied entry does.
namespace pelmora::plugins::opener::scope {

// URL patterns are globs over the whole URL text ("*" matches any characters, "/" included).
bool url_allowed(const shell::Access& access, const std::string& url);

// Path patterns may begin with a base-directory variable ($APPDATA, $HOME, ...); "*" matches
// within one path component and "**" any number of components. `canonical` must already be
// canonical; the patterns' fixed leading parts are canonicalised the same way before matching.
bool path_allowed(const shell::Access& access, const shell::Paths& paths, const std::filesystem::path& canonical);

// Replaces a leading variable by its directory; answers an error for an unknown variable or an
// unresolvable directory.
Result<std::filesystem::path> resolve_variables(const std::string& pattern, const shell::Paths& paths);

bool glob_match_path(const std::filesystem::path& pattern, const std::filesystem::path& path);

}  // namespace pelmora::plugins::opener::scope
