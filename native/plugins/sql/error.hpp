/*
 * Holds the message formats for the failures the page sees. They are filled in at run time through
 * `fmt::runtime`, so the compiler does not check that the number of {} matches the arguments.
 * Tests compare the finished texts, so a change of wording shows there.
 */
#pragma once

#include <string_view>

namespace pelmora::plugins::sql {

inline constexpr std::string_view kNoScheme = "database path must use the sqlite: scheme: {}";
inline constexpr std::string_view kPathNotAllowed = "database path must stay inside the application configuration directory: {}";
inline constexpr std::string_view kNoConfigDir = "failed to resolve app config dir: {}";
// The first {} takes the connection text, the second the cause.
inline constexpr std::string_view kOpenFailed = "failed to open database {}: {}";
inline constexpr std::string_view kNotLoaded = "database {} is not loaded";
inline constexpr std::string_view kQueryFailed = "error returned from database: {}";
// The cause of a statement stopped by its time limit; {} is the limit in milliseconds.
inline constexpr std::string_view kTimeLimitReached = "interrupted: the statement ran longer than {} ms";
inline constexpr std::string_view kUnsupportedParameter = "unsupported query parameter {}: use $1, ?1 or ?";

}  // namespace pelmora::plugins::sql
