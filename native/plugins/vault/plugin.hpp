#pragma once

#include <filesystem>

#include "core/result.hpp"
#include "shell/plugin.hpp"

namespace pelmora::plugins::vault {

inline constexpr const char* kName = "vault";

// The secure-storage vault: records in a snapshot file, under a key derived with Argon2id from the
// configured password and the salt file (created on first use, the same across runs).
Result<shell::Plugin> plugin(const std::filesystem::path& salt_file);

}  // namespace pelmora::plugins::vault
