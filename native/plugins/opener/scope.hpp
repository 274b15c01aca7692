#pragma once

#include <filesystem>
#include <string>

#include "shell/authority.hpp"
#include "shell/paths.hpp"

// The opener's reading of its scope entries: objects {"url": pattern} and {"path": pattern}. An
// argument is admitted when an allowed entry of the command scope or the global scope matches it
// and no denied entry does.
namespace pelmora::plugins::opener::scope {

// URL patterns are globs over the whole URL text ("mailto:*", "https://*").
bool url_allowed(const shell::Access& access, const std::string& url);

// Path patterns are the shell's path globs with base-directory variables ("$APPDATA/x/**").
bool path_allowed(const shell::Access& access, const shell::Paths& paths, const std::filesystem::path& canonical);

}  // namespace pelmora::plugins::opener::scope
