#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/plugin.hpp"

namespace pelmora::plugins::single_instance {

inline constexpr const char* kName = "single-instance";

// Called in the running instance with a second launch's arguments and working directory.
using SecondLaunch = std::function<void(shell::AppHandle& app, std::vector<std::string> args, std::string cwd)>;

shell::Plugin plugin(SecondLaunch on_second_launch);

}  // namespace pelmora::plugins::single_instance
