#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "context.hpp"

namespace pelmora::shell {

// One file of the table: its path as served and its Brotli-compressed content.
struct EmbeddedAsset {
    std::string_view path;
    const unsigned char* data;
    std::size_t compressed_size;
    std::size_t size;
};

struct EmbeddedPageHashes {
    std::string_view path;
    std::span<const std::string_view> hashes;
};

// The constant data that the generator writes (tools/embed-web). Entries sit in the slots of a
// perfect-hash table: a lookup computes one hash of the path and probes exactly one slot.
struct EmbeddedTableData {
    std::uint64_t key;
    std::span<const std::pair<std::uint32_t, std::uint32_t>> displacements;
    std::span<const EmbeddedAsset> entries;
    std::span<const std::string_view> script_hashes;
    std::span<const EmbeddedPageHashes> page_hashes;
};

// The hash that places a path: the same function as the generator's.
std::uint64_t asset_path_hash(std::uint64_t key, std::string_view path);
// The slot of a path among `slots` entries with the given displacement pairs.
std::size_t asset_slot(std::uint64_t hash, std::span<const std::pair<std::uint32_t, std::uint32_t>> displacements, std::size_t slots);

std::shared_ptr<const AssetProvider> make_embedded_asset_provider(const EmbeddedTableData& data);

}  // namespace pelmora::shell
