// The web process's memory settings as WebKit takes them: its setters refuse, with only a logged
// warning, a value out of range or out of order with the others (a conservative threshold set
// while the strict one is still below it), and then keep their defaults.
#include <gtest/gtest.h>

#include "wkg.web_memory.hpp"

namespace pelmora::shell::gtk {
namespace {

TEST(WebProcessMemoryPressure, WebKitKeepsEveryValue)
{
    auto settings = web_process_memory_pressure();
    EXPECT_EQ(webkit_memory_pressure_settings_get_memory_limit(settings.get()), kWebProcessMemoryLimitMiB);
    EXPECT_DOUBLE_EQ(webkit_memory_pressure_settings_get_conservative_threshold(settings.get()), kWebProcessConservativeThreshold);
    EXPECT_DOUBLE_EQ(webkit_memory_pressure_settings_get_strict_threshold(settings.get()), kWebProcessStrictThreshold);
    EXPECT_DOUBLE_EQ(webkit_memory_pressure_settings_get_poll_interval(settings.get()), kWebProcessPollSeconds);
    // Over the limit the process gives memory back; it is never ended for its size.
    EXPECT_DOUBLE_EQ(webkit_memory_pressure_settings_get_kill_threshold(settings.get()), 0);
}

// The web process inherits the program's environment, so the variable set here is what it reads.
TEST(WebProcessPainting, CpuUnlessAlreadyChosen)
{
    g_unsetenv(kCpuPaintingVariable);
    prefer_cpu_painting();
    EXPECT_STREQ(g_getenv(kCpuPaintingVariable), "1");

    g_setenv(kCpuPaintingVariable, "0", TRUE);
    prefer_cpu_painting();
    EXPECT_STREQ(g_getenv(kCpuPaintingVariable), "0");
    g_unsetenv(kCpuPaintingVariable);
}

}  // namespace
}  // namespace pelmora::shell::gtk
