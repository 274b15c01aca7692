#pragma once

#include <memory>

#include "context.hpp"

namespace pelmora::shell {

// The web interface's files, compiled into the executable at build time.
std::shared_ptr<const AssetProvider> embedded_web_files();

}  // namespace pelmora::shell
