#pragma once

#include <functional>
#include <string>

namespace pelmora::bench {

// Milliseconds since the epoch at which this process started: its start in clock ticks after boot
// (/proc/self/stat) against the time since boot now, so that the dynamic loading before main()
// counts as well.
double process_start_epoch_ms();

// Runs `script` (the body of an async function) in the page of the first window that holds a web
// view, every `interval_ms`, until it answers something other than null; `done` receives that
// answer as JSON text. A page that is still loading, or that answers with an error, is asked again
// at the next turn. After `limit_ms` without an answer, `done` receives {"error": ...}.
void poll_page(std::string script, unsigned interval_ms, unsigned limit_ms, std::function<void(const std::string&)> done);

}  // namespace pelmora::bench
