/*
 * Declares the updater's commands, which take the page's call and the Updater that does the work.
 */
#pragma once

#include "shell/command.hpp"
#include "updater.hpp"

namespace pelmora::plugins::updater {

Result<Json> check(shell::Call& call, Updater& updater);
Result<Json> download(shell::Call& call, Updater& updater);
Result<Json> install(shell::Call& call, Updater& updater);
Result<Json> download_and_install(shell::Call& call, Updater& updater);

}  // namespace pelmora::plugins::updater
