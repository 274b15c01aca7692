/*
 * Holds the text get_current fails with when no DeepLinks handle is registered.
 */
#pragma once

namespace pelmora::plugins::deep_link::error {

inline constexpr const char* kNotSetUp = "deep-link plug-in is not set up";

}  // namespace pelmora::plugins::deep_link::error
