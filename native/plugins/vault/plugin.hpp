#pragma once

#include <filesystem>
#include <string>

#include "core/result.hpp"
#include "shell/plugin.hpp"

namespace pelmora::plugins::vault {

inline constexpr const char* kName = "vault";

// The secure-storage vault: records in a snapshot file, under a key derived with Argon2id from the
// configured password and the salt file (created with random bytes at the first "initialize",
// the same across runs). Building the plug-in touches no file.
//
// Commands, each with {snapshotPath} (a file directly in the application data directory):
// "initialize" opens the snapshot (a missing file is empty; one that does not open is an error
// and is never overwritten); "create_client" and "load_client" {client}; "get_store_record" and
// "remove_store_record" {client, key} answer the record's bytes in base64, or null; "save" writes
// the snapshot back. Writing records and running procedures are refused.
Result<shell::Plugin> plugin(const std::filesystem::path& salt_file);

// As above with a given password instead of the build setting (tests and fixtures).
Result<shell::Plugin> plugin(const std::filesystem::path& salt_file, const std::string& password);

// The password of this build (the PELMORA_VAULT_PASSWORD build setting).
const char* configured_password();

}  // namespace pelmora::plugins::vault
