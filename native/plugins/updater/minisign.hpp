#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.hpp"

// Verification of minisign signatures (Ed25519 over the file, or over its BLAKE2b-512 hash in the
// pre-hashed form) with libsodium. minisign ships as a program only, without a library, so the
// two small file formats are read here.
namespace pelmora::plugins::updater::minisign {

struct PublicKey {
    std::array<unsigned char, 8> key_id {};
    std::array<unsigned char, 32> key {};
};

struct Signature {
    bool prehashed = false;  // "ED": the signed message is the file's BLAKE2b-512 hash
    std::array<unsigned char, 8> key_id {};
    std::array<unsigned char, 64> signature {};
    std::string trusted_comment;
    std::array<unsigned char, 64> global_signature {};  // over signature and trusted comment
};

// `text` is a public-key file's content, or that content base64-encoded (the configured form),
// or the bare key line.
Result<PublicKey> parse_public_key(std::string_view text);
// `text` is a signature file's content, or that content base64-encoded.
Result<Signature> parse_signature(std::string_view text);

// Checks the signature of `file` and of its trusted comment against `key`.
Result<void> verify_file(const PublicKey& key, const Signature& signature, const std::filesystem::path& file);

std::optional<std::string> decode_base64(std::string_view text);

}  // namespace pelmora::plugins::updater::minisign
