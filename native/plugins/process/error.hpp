/*
 * Holds an error text for an exit code that is not an integer.
 */
#pragma once

namespace pelmora::plugins::process::error {

inline constexpr const char* kInvalidExitCode = "invalid exit code: expected an integer";

}  // namespace pelmora::plugins::process::error
