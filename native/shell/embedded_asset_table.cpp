/*
 * Serves files from a constant table of Brotli-compressed entries, found through a perfect hash. A
 * lookup hashes the path with the table's key, picks a displacement pair, reduces the result to
 * one slot and compares the path stored there before decompressing. The provider keeps views into
 * the table, so the table's arrays must outlive it; only the hash lists are copied into strings of
 * its own.
 */
#include "embedded_asset_table.hpp"

#include <brotli/decode.h>

namespace pelmora::shell {
namespace {

constexpr std::uint64_t mix(std::uint64_t h)
{
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebULL;
    h ^= h >> 31;
    return h;
}

class EmbeddedAssetTable final : public AssetProvider {
public:
    explicit EmbeddedAssetTable(const EmbeddedTableData& data)
        : m_data(data)
    {
        m_script_hashes.assign(data.script_hashes.begin(), data.script_hashes.end());
        for (const auto& page : data.page_hashes)
            m_page_hashes.emplace_back(std::string(page.path), std::vector<std::string>(page.hashes.begin(), page.hashes.end()));
    }

    std::optional<std::string> get(std::string_view path) const override
    {
        const auto* entry = find(path);
        if (!entry)
            return std::nullopt;
        std::string content(entry->size, '\0');
        std::size_t size = content.size();
        auto done = BrotliDecoderDecompress(entry->compressed_size, entry->data, &size, reinterpret_cast<std::uint8_t*>(content.data()));
        // A stream that decodes to fewer bytes than recorded is refused too; otherwise the rest of
        // the string would be served as zero bytes.
        if (done != BROTLI_DECODER_RESULT_SUCCESS || size != entry->size)
            return std::nullopt;
        return content;
    }

    std::vector<std::string> paths() const override
    {
        std::vector<std::string> all;
        for (const auto& entry : m_data.entries)
            all.emplace_back(entry.path);
        return all;
    }

    const std::vector<std::string>& script_hashes() const override { return m_script_hashes; }

    const std::vector<std::string>* page_hashes(std::string_view path) const override
    {
        for (const auto& [page, hashes] : m_page_hashes) {
            if (page == path)
                return &hashes;
        }
        return nullptr;
    }

private:
    const EmbeddedAsset* find(std::string_view path) const
    {
        if (m_data.entries.empty())
            return nullptr;
        // The empty check above also keeps the slot count from being a zero divisor. Unknown paths
        // hash to a slot as well, hence the comparison with the stored path below.
        auto slot = asset_slot(asset_path_hash(m_data.key, path), m_data.displacements, m_data.entries.size());
        const auto& entry = m_data.entries[slot];
        return entry.path == path ? &entry : nullptr;
    }

    EmbeddedTableData m_data;
    std::vector<std::string> m_script_hashes;
    std::vector<std::pair<std::string, std::vector<std::string>>> m_page_hashes;
};

}  // namespace

std::uint64_t asset_path_hash(std::uint64_t key, std::string_view path)
{
    // FNV-1a over the bytes, seeded by the table's key, then a full avalanche.
    std::uint64_t h = key ^ 0xcbf29ce484222325ULL;
    for (unsigned char c : path) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return mix(h);
}

// The sum wraps at 32 bits before the final remainder. With f1 = 5, f2 = 7 and the pair (2, 1) it
// is 1 + 5 * 2 + 7 = 18, which is slot 8 of 10. The displacement list must not be empty, as its
// size is a divisor.
std::size_t asset_slot(std::uint64_t hash, std::span<const std::pair<std::uint32_t, std::uint32_t>> displacements, std::size_t slots)
{
    auto g = static_cast<std::uint32_t>(hash >> 32);
    auto f1 = static_cast<std::uint32_t>(hash);
    auto f2 = static_cast<std::uint32_t>(mix(hash ^ 0x9e3779b97f4a7c15ULL));
    const auto& [d1, d2] = displacements[g % displacements.size()];
    std::uint32_t slot = d2 + f1 * d1 + f2;
    return slot % slots;
}

std::shared_ptr<const AssetProvider> make_embedded_asset_provider(const EmbeddedTableData& data) { return std::make_shared<EmbeddedAssetTable>(data); }

}  // namespace pelmora::shell
