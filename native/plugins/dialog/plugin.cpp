/*
 * Builds the dialog command table around one shared chooser, the GTK one unless the caller
 * supplies another.
 */
#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::dialog {

shell::Plugin plugin() { return plugin(gtk_chooser()); }

shell::Plugin plugin(std::shared_ptr<Chooser> chooser)
{
    // Each handler holds its own shared_ptr copy, so the chooser lives as long as the handlers do.
    auto file_dialog
        = [chooser](FileRequest::Mode mode) { return shell::TaskHandler([chooser, mode](shell::Call& call) { return open_or_save(call, mode, chooser); }); };
    return shell::Plugin { kName, {},
        shell::CommandTable({
            { "open", shell::Runs::Task, file_dialog(FileRequest::Mode::Open) },
            { "save", shell::Runs::Task, file_dialog(FileRequest::Mode::Save) },
            { "message", shell::Runs::Task, shell::TaskHandler([chooser](shell::Call& call) { return message(call, chooser); }) },
        }) };
}

}  // namespace pelmora::plugins::dialog
