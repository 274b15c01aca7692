#include "plugin.hpp"

#include "commands.hpp"

namespace pelmora::plugins::dialog {

shell::Plugin plugin()
{
    return plugin(gtk_chooser());
}

shell::Plugin plugin(std::shared_ptr<Chooser> chooser)
{
    shell::Plugin plugin;
    plugin.name = kName;
    plugin.invoke = [chooser](const std::string& command, shell::Invoke& invoke, shell::AppHandle& app, const shell::Access&) {
        if (command == "open" || command == "save") {
            auto mode = command == "open" ? FileRequest::Mode::Open : FileRequest::Mode::Save;
            auto request = decode_file_request(invoke, command, mode);
            if (!request)
                invoke.responder.reject(request.error());
            else
                open_or_save(std::move(*request), invoke, app, chooser);
            return true;
        }
        if (command == "message") {
            auto request = decode_message(invoke, command);
            if (!request)
                invoke.responder.reject(request.error());
            else
                message(std::move(*request), invoke, app, chooser);
            return true;
        }
        return false;
    };
    return plugin;
}

}  // namespace pelmora::plugins::dialog
