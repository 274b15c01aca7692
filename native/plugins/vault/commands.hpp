#pragma once

#include <filesystem>
#include <memory>

#include "plugins/common/dispatch.hpp"
#include "state.hpp"

namespace pelmora::plugins::vault {

// The snapshot path of a call, checked: an absolute path to a file directly in the application
// data directory, not a symbolic link.
Result<std::filesystem::path> snapshot_path(Call& call);

Result<Json> initialize(Call& call, Vault& vault);
Result<Json> create_client(Call& call, Vault& vault);
Result<Json> load_client(Call& call, Vault& vault);
Result<Json> get_store_record(Call& call, Vault& vault);
Result<Json> remove_store_record(Call& call, Vault& vault);
Result<Json> save(Call& call, Vault& vault);
Result<Json> unsupported(Call& call);

}  // namespace pelmora::plugins::vault
