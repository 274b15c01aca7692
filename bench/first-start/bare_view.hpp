#pragma once

namespace pelmora::bench {

// Opens a window of the application's size holding a bare web view (its own default settings, no
// scheme, bridge or storage of the application) that loads a small page drawing a few words, and
// runs the main loop until `quit_bare_view` is called.
void run_bare_view();
void quit_bare_view();

}  // namespace pelmora::bench
