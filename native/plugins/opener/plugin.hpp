#pragma once

#include <memory>

#include "launcher.hpp"
#include "shell/plugin.hpp"

namespace pelmora::plugins::opener {

inline constexpr const char* kName = "opener";

// "open_url" {url}: a URL admitted by the scope, with the default handler of its scheme.
// "open_path" {path}: an existing file or folder admitted by the scope after canonicalisation;
// programs (files with an execute bit) and desktop entries are never opened.
// "reveal_item_in_dir" {path} or {paths}: opens the folder that holds each existing item.
shell::Plugin plugin();
shell::Plugin plugin(std::shared_ptr<Launcher> launcher);

}  // namespace pelmora::plugins::opener
