/*
 * Holds the opened snapshots in memory and lets one command at a time work on them, under one
 * mutex. initialize has to come first for a path, then create_client or load_client for a client,
 * and only then are its records reachable. Removals and new clients change memory and set a flag;
 * save is what writes them to the file.
 */
#include "state.hpp"

#include <fmt/format.h>

#include "error.hpp"

namespace pelmora::plugins::vault {
namespace {

std::string format(std::string_view text, const auto&... args) { return fmt::format(fmt::runtime(text), args...); }

}  // namespace

Result<void> Vault::initialize(const std::filesystem::path& snapshot)
{
    std::lock_guard lock(m_mutex);
    // A repeated call keeps the state in memory, including changes not saved yet, instead of
    // reading the file again.
    if (m_opened.count(snapshot))
        return {};
    if (!m_key) {
        auto salt = load_or_create_salt(m_salt_file);
        if (!salt)
            return fail(format(error::kSaltFile, m_salt_file.string(), salt.error()));
        auto key = derive_key(m_password, *salt);
        if (!key)
            return fail(format(error::kKey, key.error()));
        // The key is stored only once salt and derivation have both succeeded, so after a failure
        // the next call tries again.
        m_key = std::move(*key);
    }
    auto records = open_snapshot(snapshot, *m_key);
    // A snapshot that fails to open gets no entry, so a later save is refused and cannot overwrite
    // the file.
    if (!records)
        return fail(format(error::kCorrupt, snapshot.string(), records.error()));
    m_opened.emplace(snapshot, Opened { std::move(*records), {} });
    return {};
}

// The caller must hold m_mutex. The pointer stays valid because map nodes do not move and no entry
// is erased.
Result<Vault::Opened*> Vault::opened(const std::filesystem::path& snapshot)
{
    auto it = m_opened.find(snapshot);
    if (it == m_opened.end())
        return fail(format(error::kNotInitialized, snapshot.string()));
    return &it->second;
}

Result<void> Vault::create_client(const std::filesystem::path& snapshot, const std::string& client)
{
    std::lock_guard lock(m_mutex);
    auto open = TRY(opened(snapshot));
    // An existing client keeps its records: creating is only the fallback of a failed load.
    if ((open)->records.emplace(client, std::map<std::string, std::string> {}).second)
        (open)->changed = true;
    (open)->clients.insert(client);
    return {};
}

Result<void> Vault::load_client(const std::filesystem::path& snapshot, const std::string& client)
{
    std::lock_guard lock(m_mutex);
    auto open = TRY(opened(snapshot));
    if (!(open)->records.count(client))
        return fail(format(error::kClientNotFound, client));
    (open)->clients.insert(client);
    return {};
}

Result<std::map<std::string, std::string>*> Vault::client_store(const std::filesystem::path& snapshot, const std::string& client)
{
    auto open = TRY(opened(snapshot));
    // A client that is in the file but was not loaded or created in this run also counts as not
    // found.
    if (!(open)->clients.count(client))
        return fail(format(error::kClientNotFound, client));
    // This inserts nothing: names enter clients only when records has them, and clients are never
    // removed.
    return &(open)->records[client];
}

Result<std::optional<std::string>> Vault::get_record(const std::filesystem::path& snapshot, const std::string& client, const std::string& key)
{
    std::lock_guard lock(m_mutex);
    auto store = TRY(client_store(snapshot, client));
    auto it = (store)->find(key);
    if (it == (store)->end())
        return std::optional<std::string> {};
    return std::optional<std::string>(it->second);
}

Result<std::optional<std::string>> Vault::remove_record(const std::filesystem::path& snapshot, const std::string& client, const std::string& key)
{
    std::lock_guard lock(m_mutex);
    auto store = TRY(client_store(snapshot, client));
    auto it = (store)->find(key);
    if (it == (store)->end())
        return std::optional<std::string> {};
    // The value is moved out first, since erase destroys it.
    auto value = std::move(it->second);
    (store)->erase(it);
    // Reached only when a record was really removed; asking for an absent one causes no write on
    // save.
    m_opened.at(snapshot).changed = true;
    return std::optional<std::string>(std::move(value));
}

Result<void> Vault::save(const std::filesystem::path& snapshot)
{
    std::lock_guard lock(m_mutex);
    auto open = TRY(opened(snapshot));
    // Nothing changed: the file (or its absence) already says the same.
    if (!(open)->changed)
        return {};
    // The key is set here, because opened succeeds only after initialize. If sealing fails, the
    // flag stays true and a later save tries again.
    if (auto sealed = seal_snapshot(snapshot, *m_key, (open)->records); !sealed)
        return fail(format(error::kSaveFailed, snapshot.string(), sealed.error()));
    (open)->changed = false;
    return {};
}

}  // namespace pelmora::plugins::vault
