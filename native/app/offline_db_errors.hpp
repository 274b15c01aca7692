#pragma once

#include <string_view>

namespace pelmora::app {

// The failures of offline_db_transaction, in the order in which a call can meet them; `{}` is the
// cause (the operating system's or SQLite's text).
inline constexpr std::string_view kOfflineDbNoScheme = "Offline DB path must use the sqlite: scheme";
inline constexpr std::string_view kOfflineDbPathNotAllowed = "Offline DB path is not allowed";
inline constexpr std::string_view kOfflineDbNoConfigDir = "Failed to resolve app config dir: {}";
inline constexpr std::string_view kOfflineDbCreateConfigDir = "Failed to create app config dir: {}";
inline constexpr std::string_view kOfflineDbOpen = "Failed to open offline DB: {}";
inline constexpr std::string_view kOfflineDbConfigure = "Failed to configure offline DB: {}";
inline constexpr std::string_view kOfflineDbBegin = "Failed to start offline DB transaction: {}";
inline constexpr std::string_view kOfflineDbExecute = "Failed to execute offline DB statement: {}";
inline constexpr std::string_view kOfflineDbCommit = "Failed to commit offline DB transaction: {}";

// The cause of an execute failure when one query holds a second statement: the command's own
// transaction control must not be split by a page's "COMMIT; ..." behind an allowed statement.
inline constexpr std::string_view kOfflineDbOneStatement = "a query must hold exactly one SQL statement";

}  // namespace pelmora::app
