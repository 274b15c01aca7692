#pragma once

#include "shell/app_handle.hpp"
#include "shell/invoke.hpp"

namespace pelmora::plugins::process {

// Answers the page first: once the process is gone no answer could reach it.
void restart(const shell::Invoke& invoke, shell::AppHandle& app);

}  // namespace pelmora::plugins::process
