#pragma once

#include <memory>

#include "shell/context.hpp"

namespace pelmora::app {

// The application context from the manifest compiled into the executable: configuration, the
// permission manifests, the main window's resolved capability and scopes, package information,
// the default window icon, and `assets` as the provider of the web interface's files. Every other
// value is a constant of the build.
shell::AppContext build_app_context(std::shared_ptr<const shell::AssetProvider> assets);

}  // namespace pelmora::app
