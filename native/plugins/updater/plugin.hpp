#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::updater {

inline constexpr const char* kName = "updater";

// The self-updater, configured by config.plugins["updater"] (endpoints, pubkey).
// "check": null, or {rid, available, currentVersion, version, date, body} for a newer release.
// "download" {rid, onEvent}: fetches and verifies it, reporting "Started", "Progress" and
// "Finished" on the channel. "install" {rid}: replaces the executable with the verified download;
// the application runs the new version after its restart. "download_and_install": both.
shell::Plugin plugin();

}  // namespace pelmora::plugins::updater
