/*
 * Error texts of the dialog plug-in. The three with `{}` are filled in by commands.cpp with the
 * refused value, so they must keep exactly one placeholder.
 */
#pragma once

#include <string_view>

namespace pelmora::plugins::dialog::error {

inline constexpr std::string_view kBadExtension = "invalid file filter extension `{}`: expected letters, digits, '_', '-', '+' or \"*\"";
inline constexpr std::string_view kBadKind = "unknown message kind `{}`: expected info, warning or error";
inline constexpr std::string_view kBadButtons = "unknown message buttons `{}`: expected Ok, OkCancel or YesNo";
inline constexpr std::string_view kNoMainThread = "dialog could not be shown";

}  // namespace pelmora::plugins::dialog::error
