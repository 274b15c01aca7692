#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "core/result.hpp"
#include "guarded_key.hpp"

namespace pelmora::plugins::vault {

// The records of one snapshot: client name -> record key -> record bytes.
using Records = std::map<std::string, std::map<std::string, std::string>>;

// Snapshot file: the 8 bytes "PLMVLT01", a 24-byte nonce, then the records as JSON sealed with
// XChaCha20-Poly1305 under the vault key (the 8 leading bytes are authenticated too).
inline constexpr std::string_view kMagic = "PLMVLT01";

// The salt file's content: read when present, else created with random bytes (owner-only).
Result<std::string> load_or_create_salt(const std::filesystem::path& salt_file);

// Argon2id over the password and the salt (libsodium's interactive limits).
Result<GuardedBytes> derive_key(const GuardedBytes& password, const std::string& salt);

// Answers empty records when the file does not exist. A file that does not open under the key is
// an error and stays untouched.
Result<Records> open_snapshot(const std::filesystem::path& file, const GuardedBytes& key);

// Replaces the file atomically (written beside it, flushed, renamed), readable by the owner only.
Result<void> seal_snapshot(const std::filesystem::path& file, const GuardedBytes& key, const Records& records);

}  // namespace pelmora::plugins::vault
