#pragma once

#include <memory>

#include "plugins/opener/launcher.hpp"
#include "shell/plugin.hpp"

namespace pelmora::plugins::shell_open {

inline constexpr const char* kName = "shell";

// "open" {path}: opens a web, mail or telephone link with the system's default handler. No
// program is ever run by name: "with" is refused, and so is every other kind of target.
shell::Plugin plugin();
shell::Plugin plugin(std::shared_ptr<opener::Launcher> launcher);

// True for "http://" or "https://" followed by a host, and "mailto:" or "tel:" followed by text,
// with no blank or control character anywhere.
bool openable_link(const std::string& link);

}  // namespace pelmora::plugins::shell_open
