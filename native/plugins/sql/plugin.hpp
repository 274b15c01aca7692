#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::sql {

inline constexpr const char* kName = "sql";

// load, execute, select, close over SQLite files in the application configuration directory
// ("sqlite:offline.db"). Each open database has its own worker thread; SQL from the page runs
// under an authorizer limited to the offline tables.
shell::Plugin plugin();

}  // namespace pelmora::plugins::sql
