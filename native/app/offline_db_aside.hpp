#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"
#include "shell/command.hpp"

// Setting a damaged `offline.db` aside. The page finds the damage (SQLite's own failure texts) and
// starts a fresh database, but may not move files in the configuration folder itself; this command
// moves the one database there and nothing else, keeping it for support.
namespace pelmora::app {

inline constexpr std::string_view kOfflineDbSetAside = "Failed to set the offline DB aside: {}";
inline constexpr std::string_view kOfflineDbAsideInfix = ".corrupt-";

// Which entry in the database's place is moved.
enum class AsideWhen {
    Always,
    // Only a folder, a pipe, a dangling link or anything else that SQLite cannot use as its file.
    NotARegularFile,
};

// Moves `offline.db` of `directory`, then its "-wal" and "-shm" files (which SQLite would otherwise
// play into the fresh database), to "offline.db.corrupt-{stamp}" with the same suffixes; the stamp
// is `now_ms`, or the next free number after it. Answers the database's new file name, or nothing
// when nothing was moved: no database, or a regular file while `when` is NotARegularFile.
Result<std::optional<std::string>> set_offline_db_aside(const std::filesystem::path& directory, std::int64_t now_ms, AsideWhen when);

// offline_db_set_aside {unlessRegularFile?: bool} -> the new file name or null.
std::vector<shell::CommandSpec> offline_db_aside_commands();

}  // namespace pelmora::app
