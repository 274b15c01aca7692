#pragma once

#include "models.hpp"
#include "core/json_decode.hpp"
#include "shell/app_handle.hpp"
#include "shell/command.hpp"

namespace pelmora::plugins::dialog {

Result<FileRequest> decode_file_request(const json_decode::CommandArgs& args, FileRequest::Mode mode);
Result<MessageRequest> decode_message(const json_decode::CommandArgs& args);

// Show the dialog on the main thread and answer the call when the user is done.
asio::awaitable<Result<Json>> open_or_save(shell::Call& call, FileRequest::Mode mode, std::shared_ptr<Chooser> chooser);
asio::awaitable<Result<Json>> message(shell::Call& call, std::shared_ptr<Chooser> chooser);

}  // namespace pelmora::plugins::dialog
