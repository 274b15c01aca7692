#pragma once

#include <memory>

#include "models.hpp"
#include "shell/plugin.hpp"

namespace pelmora::plugins::dialog {

inline constexpr const char* kName = "dialog";

// "open" {options}: null when cancelled, else the chosen path, or the list of paths when
// `multiple` is set. "save" {options}: null or the chosen path. "message" {message, title, kind,
// buttons, okLabel, cancelLabel}: whether the accepting button was chosen. Every path the user
// chose is admitted to the file-system and asset scopes for this run.
shell::Plugin plugin();
shell::Plugin plugin(std::shared_ptr<Chooser> chooser);

// The GTK file chooser and message dialog.
std::shared_ptr<Chooser> gtk_chooser();

}  // namespace pelmora::plugins::dialog
