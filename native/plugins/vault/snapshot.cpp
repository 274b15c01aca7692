/*
 * Turns records into a sealed file and back, and prepares the key for it. load_or_create_salt
 * supplies the salt, derive_key combines it with the password, and open_snapshot and seal_snapshot
 * work under the resulting key. Inside the seal the JSON has the form {"clients": {client: {name:
 * base64}}}, with base64 because record bytes need not be valid text. Errors are short causes
 * without the snapshot's path, which Vault adds.
 */
#include "snapshot.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include <sodium.h>

#include "core/base64.hpp"
#include "core/json.hpp"

namespace pelmora::plugins::vault {
namespace {

std::string errno_text() { return std::strerror(errno); }

Result<std::string> read_file(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return fail(errno_text());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return fail(errno_text());
    return bytes;
}

Result<void> write_all(int fd, std::string_view bytes)
{
    // write may take fewer bytes than offered: if 20 of 48 are taken, the next round offers the
    // remaining 28. An interrupted call is simply repeated.
    while (!bytes.empty()) {
        auto n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(errno_text());
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

// Flushing the folder makes a new or renamed entry survive a crash. It is best effort: the file's
// own content is flushed before this is called.
void sync_folder(const std::filesystem::path& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

Result<std::string> load_or_create_salt(const std::filesystem::path& salt_file)
{
    if (sodium_init() < 0)
        return fail("libsodium could not be initialised");
    std::error_code ec;
    std::filesystem::create_directories(salt_file.parent_path(), ec);
    if (ec)
        return fail(ec.message());
    // O_EXCL: of two first runs racing, one creates the salt and the other reads it.
    int fd = ::open(salt_file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        std::string salt(crypto_pwhash_SALTBYTES, '\0');
        randombytes_buf(salt.data(), salt.size());
        auto written = write_all(fd, salt);
        bool synced = written && ::fsync(fd) == 0;
        ::close(fd);
        // A salt that was not fully flushed is removed, since the next run would find the file and
        // either use it or refuse its length.
        if (!synced) {
            std::filesystem::remove(salt_file, ec);
            return fail(written ? errno_text() : written.error());
        }
        sync_folder(salt_file.parent_path());
        return salt;
    }
    // Only an already existing file leads on to reading; another cause, such as a missing
    // permission, is reported.
    if (errno != EEXIST)
        return fail(errno_text());
    auto salt = read_file(salt_file);
    if (!salt)
        return salt;
    // A salt of the wrong length is reported and not replaced, because a new salt gives a
    // different key and existing snapshots would no longer open.
    if (salt->size() != crypto_pwhash_SALTBYTES)
        return fail("expected " + std::to_string(crypto_pwhash_SALTBYTES) + " bytes, found " + std::to_string(salt->size()));
    return salt;
}

// The limits and the algorithm are part of what determines the key. Changing either makes existing
// snapshots unreadable, just as a different salt does.
Result<GuardedBytes> derive_key(const GuardedBytes& password, const std::string& salt)
{
    if (salt.size() != crypto_pwhash_SALTBYTES)
        return fail("the salt has the wrong length");
    auto key = GuardedBytes::allocate(crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
    if (!key)
        return key;
    int status = 0;
    // Both buffers are accessible only inside their callbacks, so the calls are nested and the
    // status is carried out through a captured variable.
    key->fill([&](std::span<unsigned char> out) {
        password.with([&](std::span<const unsigned char> pw) {
            status = crypto_pwhash(out.data(), out.size(), reinterpret_cast<const char*>(pw.data()), pw.size(),
                reinterpret_cast<const unsigned char*>(salt.data()), crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                crypto_pwhash_ALG_ARGON2ID13);
        });
    });
    if (status != 0)
        return fail("out of memory");
    return key;
}

Result<Records> open_snapshot(const std::filesystem::path& file, const GuardedBytes& key)
{
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return Records {};
    auto sealed = TRY(read_file(file));
    constexpr auto header = kMagic.size() + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    // The smallest valid file has 8 + 24 bytes of header and a 16-byte tag, 48 in all. Without
    // this check the subtractions below could wrap around to huge sizes.
    if (sealed.size() < header + crypto_aead_xchacha20poly1305_ietf_ABYTES || sealed.compare(0, kMagic.size(), kMagic) != 0)
        return fail("not a vault snapshot");

    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data() + kMagic.size());
    const auto* cipher = reinterpret_cast<const unsigned char*>(sealed.data() + header);
    const auto cipher_size = sealed.size() - header;
    // The plain records stay in guarded memory until they are parsed.
    auto plain = TRY(GuardedBytes::allocate(cipher_size - crypto_aead_xchacha20poly1305_ietf_ABYTES));
    int status = -1;
    plain.fill([&](std::span<unsigned char> out) {
        key.with([&](std::span<const unsigned char> k) {
            unsigned long long length = 0;
            status = crypto_aead_xchacha20poly1305_ietf_decrypt(
                out.data(), &length, nullptr, cipher, cipher_size, reinterpret_cast<const unsigned char*>(kMagic.data()), kMagic.size(), nonce, k.data());
        });
    });
    // A wrong key and an altered byte look the same here, since the tag check fails for both.
    // Nothing has been parsed yet.
    if (status != 0)
        return fail("it does not open under the vault key");

    Records records;
    bool valid = false;
    // Each early return leaves valid false, so one malformed entry rejects the whole snapshot and
    // no partial set of records gets out.
    plain.with([&](std::span<const unsigned char> bytes) {
        // The last argument turns parse exceptions off; bad input gives a discarded value, which
        // is not an object.
        auto json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (!json.is_object() || !json.contains("clients") || !json["clients"].is_object())
            return;
        for (const auto& [client, store] : json["clients"].items()) {
            if (!store.is_object())
                return;
            // The entry is made before its records are read, so a client without records survives
            // a save and reload.
            auto& into = records[client];
            for (const auto& [name, value] : store.items()) {
                if (!value.is_string())
                    return;
                auto decoded = from_base64(value.get_ref<const std::string&>());
                if (!decoded)
                    return;
                into[name] = std::move(*decoded);
            }
        }
        valid = true;
    });
    if (!valid)
        return fail("its records are malformed");
    return records;
}

Result<void> seal_snapshot(const std::filesystem::path& file, const GuardedBytes& key, const Records& records)
{
    Json clients = Json::object();
    for (const auto& [client, store] : records) {
        // An explicit object is needed: a default Json is null, and open_snapshot would reject a
        // client stored that way.
        Json entries = Json::object();
        for (const auto& [name, value] : store)
            entries[name] = to_base64(value);
        clients[client] = std::move(entries);
    }
    auto plain = Json { { "clients", std::move(clients) } }.dump();

    std::string sealed(kMagic);
    // Each save draws a new nonce, because using one twice under the same key breaks the cipher.
    // At 24 bytes, random choice makes a repeat negligible.
    std::string nonce(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, '\0');
    randombytes_buf(nonce.data(), nonce.size());
    sealed += nonce;
    std::string cipher(plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    unsigned long long length = 0;
    key.with([&](std::span<const unsigned char> k) {
        crypto_aead_xchacha20poly1305_ietf_encrypt(reinterpret_cast<unsigned char*>(cipher.data()), &length,
            reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), reinterpret_cast<const unsigned char*>(kMagic.data()), kMagic.size(), nullptr,
            reinterpret_cast<const unsigned char*>(nonce.data()), k.data());
    });
    // The plain JSON is overwritten as soon as it is sealed; sodium_memzero, unlike memset, is not
    // optimised away.
    sodium_memzero(plain.data(), plain.size());
    sealed.append(cipher.data(), length);

    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        return fail(ec.message());
    // The temporary file sits in the same folder because rename is atomic only within one file
    // system. mkstemp replaces the six X in place, so temp then holds the real name.
    std::string temp = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return fail(errno_text());
    auto written = write_all(fd, sealed);
    // The content is flushed before the rename; otherwise a crash could leave the final name on an
    // incomplete file.
    bool done = written && ::fchmod(fd, 0600) == 0 && ::fsync(fd) == 0;
    // errno is read before close can change it. The text matters only when done is false.
    std::string cause = written ? errno_text() : written.error();
    ::close(fd);
    if (done && ::rename(temp.c_str(), file.c_str()) != 0) {
        done = false;
        cause = errno_text();
    }
    // Up to a successful rename the previous snapshot is untouched, so a failure only has to
    // remove the temporary file.
    if (!done) {
        std::filesystem::remove(temp, ec);
        return fail(cause);
    }
    sync_folder(file.parent_path());
    return {};
}

}  // namespace pelmora::plugins::vault
