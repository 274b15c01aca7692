#pragma once

#include <filesystem>
#include <memory>

#include "shell/command.hpp"
#include "state.hpp"

namespace pelmora::plugins::vault {

// The snapshot path of a call, checked: an absolute path to a file directly in the application
// data directory, not a symbolic link.
Result<std::filesystem::path> snapshot_path(shell::Call& call);

Result<Json> initialize(shell::Call& call, Vault& vault);
Result<Json> create_client(shell::Call& call, Vault& vault);
Result<Json> load_client(shell::Call& call, Vault& vault);
Result<Json> get_store_record(shell::Call& call, Vault& vault);
Result<Json> remove_store_record(shell::Call& call, Vault& vault);
Result<Json> save(shell::Call& call, Vault& vault);
Result<Json> unsupported(shell::Call& call);

}  // namespace pelmora::plugins::vault
