/*
 * Plain decoded arguments of the event commands, filled once the name and any id have been
 * checked.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/json.hpp"

namespace pelmora::plugins::event {

struct ListenArgs {
    std::string event;
    std::uint64_t handler = 0;
};

struct UnlistenArgs {
    std::string event;
    std::uint64_t event_id = 0;
};

struct EmitArgs {
    std::string event;
    Json payload;
};

}  // namespace pelmora::plugins::event
