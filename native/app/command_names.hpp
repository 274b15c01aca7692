#pragma once

#include <array>
#include <string_view>

// The names that the native side, the permission manifests and the web door must agree on. A test
// holds them against each other (command_names_test.cpp).
namespace pelmora::app {

// Own commands that the main window's capability grants and whose handlers come with later work;
// until then a call is answered "Command {} not found". Whoever adds one of them removes it here.
inline constexpr std::array<std::string_view, 0> kLaterCommands {};

// Commands of the shell's core that the core default set grants although this platform serves
// none of them, since the web interface calls none: a key ending in "|" stands for every command of
// that core plug-in.
inline constexpr std::array<std::string_view, 7> kUnservedCoreCommands {
    "plugin:image|",
    "plugin:menu|",
    "plugin:tray|",
    "plugin:webview|",
    "plugin:window|",
    "plugin:app|register_listener",
    "plugin:app|remove_listener",
};

// Every event that the native side emits to the page.
inline constexpr std::array<std::string_view, 6> kNativeEvents {
    "analysis-upload-progress",
    "deep-link",
    "deep-link://new-url",
    "google-oauth-code",
    "google-oauth-token",
    "apple-oauth-token",
};

}  // namespace pelmora::app
