#pragma once

#include <string>

#include "core/json.hpp"
#include "core/json_decode.hpp"
#include "core/result.hpp"
#include "shell/app_handle.hpp"
#include "shell/event_hub.hpp"

namespace pelmora::plugins::event {

// Each answers the command's JSON result or its error text.
Result<Json> listen(shell::EventHub& hub, const json_decode::CommandArgs& args);
Result<Json> unlisten(shell::EventHub& hub, const json_decode::CommandArgs& args);
Result<Json> emit(shell::EventHub& hub, shell::AppHandle& app, const json_decode::CommandArgs& args);

}  // namespace pelmora::plugins::event
