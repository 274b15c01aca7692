#pragma once

#include "shell/plugin.hpp"

namespace pelmora::plugins::event {

inline constexpr const char* kName = "event";

// Page listeners of named events: listen, unlisten, emit and emit_to. Listeners live in the
// shell's EventHub, which AppHandle::emit also reaches.
shell::Plugin plugin();

}  // namespace pelmora::plugins::event
