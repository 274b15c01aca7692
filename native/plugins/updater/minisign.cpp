/*
 * Reads minisign public keys and signatures and checks a file against them with libsodium. Both
 * parsers first undo an optional base64 layer around the whole text, then split it into lines and
 * cut the decoded bytes at fixed offsets. verify_file takes the parsed results and accepts the
 * file only if the key ids agree and both signatures hold, the one for the file and the one for
 * the trusted comment.
 */
#include "minisign.hpp"

#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include <sodium.h>

#include "core/base64.hpp"

namespace pelmora::plugins::updater::minisign {
namespace {

constexpr std::string_view kUntrusted = "untrusted comment:";
constexpr std::string_view kTrusted = "trusted comment: ";

// A line break at the end adds no empty line, so "a\nb\n" gives two lines. Blank lines in between
// are kept, because parse_signature goes by line position.
std::vector<std::string> lines_of(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        auto line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// The configured forms are the file text itself or the file text in base64.
std::string file_text(std::string_view text)
{
    if (text.find(kUntrusted) != std::string_view::npos)
        return std::string(text);
    auto decoded = decode_base64(text);
    if (decoded && decoded->find(kUntrusted) != std::string::npos)
        return *decoded;
    // A bare key line ends up here: it may decode as base64, but its bytes do not contain the
    // comment marker. It is returned as it came, and the parsers decide whether it is valid.
    return std::string(text);
}

}  // namespace

std::optional<std::string> decode_base64(std::string_view text)
{
    // Text read from a file often ends in a line break that is not part of the base64.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    auto bytes = from_base64(text);
    if (!bytes)
        return std::nullopt;
    return std::move(*bytes);
}

Result<PublicKey> parse_public_key(std::string_view text)
{
    auto content = file_text(text);
    std::string key_line;
    for (const auto& line : lines_of(content))
        if (!line.empty() && line.rfind(kUntrusted, 0) != 0)
            key_line = line;
    auto raw = decode_base64(key_line);
    // 42 bytes are 2 for the algorithm, 8 for the key id and 32 for the key, hence the offsets 2
    // and 10 below.
    if (!raw || raw->size() != 42 || raw->compare(0, 2, "Ed") != 0)
        return fail("the public key is not a minisign Ed25519 key");
    PublicKey key;
    std::memcpy(key.key_id.data(), raw->data() + 2, 8);
    std::memcpy(key.key.data(), raw->data() + 10, 32);
    return key;
}

Result<Signature> parse_signature(std::string_view text)
{
    auto lines = lines_of(file_text(text));
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    // After trailing blank lines are dropped, exactly four remain: untrusted comment, signature,
    // trusted comment and global signature.
    if (lines.size() != 4 || lines[0].rfind(kUntrusted, 0) != 0 || lines[2].rfind(kTrusted, 0) != 0)
        return fail("the signature is not in the minisign format");
    auto raw = decode_base64(lines[1]);
    auto global = decode_base64(lines[3]);
    // 74 bytes are 2 for the algorithm, 8 for the key id and 64 for the signature. The global
    // signature is 64 bytes with no header.
    if (!raw || raw->size() != 74 || !global || global->size() != 64)
        return fail("the signature is not in the minisign format");
    Signature signature;
    auto algorithm = raw->substr(0, 2);
    // Only the case of the second letter tells the two forms apart, so this comparison must stay
    // case-sensitive.
    if (algorithm == "ED")
        signature.prehashed = true;
    else if (algorithm != "Ed")
        return fail("the signature uses an unknown algorithm");
    std::memcpy(signature.key_id.data(), raw->data() + 2, 8);
    std::memcpy(signature.signature.data(), raw->data() + 10, 64);
    // The prefix is cut off because the global signature covers only the text after it.
    signature.trusted_comment = lines[2].substr(kTrusted.size());
    std::memcpy(signature.global_signature.data(), global->data(), 64);
    return signature;
}

Result<void> verify_file(const PublicKey& key, const Signature& signature, const std::filesystem::path& file)
{
    // sodium_init returns 1 when the library is already set up, so only a negative result is a
    // failure.
    if (sodium_init() < 0)
        return fail("libsodium could not be initialised");
    // This gives a clearer message for a wrong key. Equal ids prove nothing by themselves; the
    // checks below decide.
    if (key.key_id != signature.key_id)
        return fail("the signature was made with another key");

    std::ifstream in(file, std::ios::binary);
    if (!in)
        return fail("the downloaded file cannot be read");
    int verified = -1;
    if (signature.prehashed) {
        crypto_generichash_state state;
        crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
        std::vector<char> buffer(1 << 16);
        // The last, shorter read sets the stream's fail state but still delivers bytes, which is
        // why gcount is tested too. A file of 100000 bytes is hashed as 65536 and then 34464.
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
            crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(buffer.data()), static_cast<std::size_t>(in.gcount()));
        // The loop ends in the same way at the end of the file and on a read error; bad() tells
        // them apart.
        if (in.bad())
            return fail("the downloaded file cannot be read");
        unsigned char hash[crypto_generichash_BYTES_MAX];
        crypto_generichash_final(&state, hash, sizeof(hash));
        verified = crypto_sign_verify_detached(signature.signature.data(), hash, sizeof(hash), key.key.data());
    } else {
        // This form signs the content itself and not a hash, so the whole file is held in memory.
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad())
            return fail("the downloaded file cannot be read");
        verified
            = crypto_sign_verify_detached(signature.signature.data(), reinterpret_cast<const unsigned char*>(content.data()), content.size(), key.key.data());
    }
    if (verified != 0)
        return fail("the signature does not match the file");

    // The global signature covers the 64 signature bytes followed directly by the comment text,
    // which ties the comment to this one signature.
    std::string global(reinterpret_cast<const char*>(signature.signature.data()), signature.signature.size());
    global += signature.trusted_comment;
    if (crypto_sign_verify_detached(signature.global_signature.data(), reinterpret_cast<const unsigned char*>(global.data()), global.size(), key.key.data())
        != 0)
        return fail("the signature's trusted comment does not match");
    return {};
}

}  // namespace pelmora::plugins::updater::minisign
