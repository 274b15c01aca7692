#pragma once

#include <string>

#include "core/json.hpp"
#include "core/result.hpp"
#include "shell/app_handle.hpp"
#include "shell/event_hub.hpp"

namespace pelmora::plugins::event {

// Each answers the command's JSON result or its error text.
Result<Json> listen(shell::EventHub& hub, const Json& args);
Result<Json> unlisten(shell::EventHub& hub, const Json& args);
Result<Json> emit(shell::EventHub& hub, shell::AppHandle& app, const std::string& command, const Json& args);

}  // namespace pelmora::plugins::event
