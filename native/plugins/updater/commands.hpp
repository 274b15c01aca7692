#pragma once

#include "plugins/common/dispatch.hpp"
#include "updater.hpp"

namespace pelmora::plugins::updater {

Result<Json> check(Call& call, Updater& updater);
Result<Json> download(Call& call, Updater& updater);
Result<Json> install(Call& call, Updater& updater);
Result<Json> download_and_install(Call& call, Updater& updater);

}  // namespace pelmora::plugins::updater
