#pragma once

#include "models.hpp"
#include "plugins/common/args.hpp"
#include "shell/app_handle.hpp"
#include "shell/invoke.hpp"

namespace pelmora::plugins::dialog {

Result<FileRequest> decode_file_request(const shell::Invoke& invoke, const std::string& command, FileRequest::Mode mode);
Result<MessageRequest> decode_message(const shell::Invoke& invoke, const std::string& command);

// Show the dialog on the main thread and answer the call when the user is done.
void open_or_save(FileRequest request, shell::Invoke& invoke, shell::AppHandle& app, std::shared_ptr<Chooser> chooser);
void message(MessageRequest request, shell::Invoke& invoke, shell::AppHandle& app, std::shared_ptr<Chooser> chooser);

}  // namespace pelmora::plugins::dialog
