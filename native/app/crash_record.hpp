#pragma once

#include <filesystem>

#include "core/json.hpp"
#include "core/panic.hpp"
#include "core/result.hpp"
#include "shell/paths.hpp"

namespace pelmora::app {

inline constexpr const char* kCrashFileName = "pending-native-crash.json";
inline constexpr std::string_view kResolveAppDataFailed = "Failed to resolve app data path: {}";
inline constexpr std::string_view kReadCrashFailed = "Failed to read pending native crash: {}";
inline constexpr std::string_view kInvalidCrashRecord = "Invalid pending native crash record: {}";

// Writes {"kind":"native_panic","location":"<file>:<line>","timestampMs":<ms>} over `file`,
// ignoring every error. Concurrent panics each write a whole record; the last rename wins.
void record_panic_crash(const std::filesystem::path& file, const PanicInfo& info);

// Installs the process-wide hook: the record first, then the hook that was in force before.
void install_crash_recorder(std::filesystem::path file);

// The pending record as it was written (any JSON value), or null; the file is removed once it has
// been read, whether or not it parses. An unreadable file stays.
Result<Json> take_pending_native_crash(const shell::Paths& paths);

}  // namespace pelmora::app
