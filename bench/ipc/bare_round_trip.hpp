#pragma once

#include <functional>
#include <string>

namespace pelmora::bench {

// Adds a script-message handler "bare" with a reply to the main window's web view, which answers
// each message with its own JSON text, and runs `script` (an async function body) once the page
// has loaded; `done` receives its result as JSON text.
void start_round_trip_benchmark(const std::string& script, std::function<void(const std::string&)> done);

}  // namespace pelmora::bench
