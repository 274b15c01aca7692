#include "wkg.web_memory.hpp"

namespace pelmora::shell::gtk {

memory_pressure_settings_ptr web_process_memory_pressure()
{
    memory_pressure_settings_ptr settings(webkit_memory_pressure_settings_new());
    webkit_memory_pressure_settings_set_memory_limit(settings.get(), kWebProcessMemoryLimitMiB);
    // WebKit takes a conservative threshold only below the strict one already set: the strict one
    // goes first, since its default may lie under the conservative one wanted.
    webkit_memory_pressure_settings_set_strict_threshold(settings.get(), kWebProcessStrictThreshold);
    webkit_memory_pressure_settings_set_conservative_threshold(settings.get(), kWebProcessConservativeThreshold);
    webkit_memory_pressure_settings_set_kill_threshold(settings.get(), 0);
    webkit_memory_pressure_settings_set_poll_interval(settings.get(), kWebProcessPollSeconds);
    return settings;
}

void prefer_cpu_painting() { g_setenv(kCpuPaintingVariable, "1", FALSE); }

}  // namespace pelmora::shell::gtk
