#pragma once

#include <string>
#include <vector>

#include "shell/builder.hpp"

namespace pelmora::app {

// Commands that only the end-to-end tests reach, so that they can see a panicking command answer
// the page: in a development build run under WebDriver (`--automation`), `e2e_panic_inline`,
// `e2e_panic_blocking` and `e2e_panic_task` panic in their run mode. Otherwise nothing is added.
void add_end_to_end_test_commands(shell::Builder& builder, shell::AppContext& context, const std::vector<std::string>& argv);

}  // namespace pelmora::app
