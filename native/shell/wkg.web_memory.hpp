#pragma once

// How the web engine keeps and gives back memory in the application's one window.

#include <memory>

#include <webkit/webkit.h>

namespace pelmora::shell::gtk {

struct MemoryPressureSettingsFree {
    void operator()(WebKitMemoryPressureSettings* settings) const { webkit_memory_pressure_settings_free(settings); }
};
using memory_pressure_settings_ptr = std::unique_ptr<WebKitMemoryPressureSettings, MemoryPressureSettingsFree>;

// The web process's memory pressure handler. At WebKit's defaults (a 3 GiB limit, acting from a
// third of it) it never acts for one window, and the engine keeps what every screen left behind
// (caches, collected script objects, free allocator pages): hundreds of MiB over a day's use.
// Here it gives memory back every few seconds while the process is over a size that one window of
// the interface does not need, strictly so over three quarters of it. The process is never ended
// for its size: the user's window would lose its page.
inline constexpr unsigned kWebProcessMemoryLimitMiB = 256;
inline constexpr double kWebProcessConservativeThreshold = 0.33;
inline constexpr double kWebProcessStrictThreshold = 0.75;
inline constexpr double kWebProcessPollSeconds = 5;

memory_pressure_settings_ptr web_process_memory_pressure();

// How the web process paints the page's tiles. By default WebKit paints them through GL, and with
// no graphics card at hand (a virtual machine, a remote session) the software GL driver does that
// work in the web process itself, holding there what a card would hold (its buffers, compiled
// shaders, the painter's caches): 66-80 MiB more for the interface's first page than painting on
// the CPU.
// The layers are still composited through GL, so video and the pose layer keep their frames. A
// value already set (WebKit's own variable) is kept, so that either way can be compared. Called
// before the display is opened, ahead of the threads that GTK and WebKit start and that read the
// environment.
inline constexpr const char* kCpuPaintingVariable = "WEBKIT_SKIA_ENABLE_CPU_RENDERING";
void prefer_cpu_painting();

}  // namespace pelmora::shell::gtk
