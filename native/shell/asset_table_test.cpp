/*
 * Compares the compiled-in fixture table with the source files it was built from. Contents are
 * checked byte for byte against the disk, and the script hashes are computed again here with
 * OpenSSL instead of being trusted from the table. The tests depend on the fixture directory's
 * exact content, so adding a file or script there changes the expected counts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <openssl/evp.h>

#include "context.hpp"
#include "core/base64.hpp"

namespace pelmora::shell::testing {
std::shared_ptr<const AssetProvider> fixture_web_files();
}

using namespace pelmora::shell;

namespace {

const std::filesystem::path kFixture = std::filesystem::path(PELMORA_SOURCE_DIR) / "tools/embed-web/testdata/web";

std::string read(const std::filesystem::path& path)
{
    // Binary mode keeps line endings as they are; a file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string hash_source(const std::string& content)
{
    // A SHA-256 digest is 32 bytes; the result has the quoted form of a CSP hash source, so it
    // compares directly with the table's entries.
    unsigned char digest[32];
    unsigned int size = 0;
    EVP_Digest(content.data(), content.size(), digest, &size, EVP_sha256(), nullptr);
    return "'sha256-" + pelmora::to_base64(std::string_view(reinterpret_cast<const char*>(digest), size)) + "'";
}

}  // namespace

TEST(EmbeddedAssetTable, every_file_is_served_as_it_was_built_and_a_missing_path_is_nothing)
{
    auto assets = pelmora::shell::testing::fixture_web_files();
    auto paths = assets->paths();
    EXPECT_EQ(paths.size(), 5u);
    for (const auto& path : paths)
        EXPECT_EQ(assets->get(path), read(kFixture / path.substr(1))) << path;
    // Near misses: lookup must be exact, with no prefix match, no added slash and no trimmed one.
    for (const auto* missing : { "/missing.js", "", "index.html", "/_app/entry.j", "/_app/entry.js/" })
        EXPECT_FALSE(assets->get(missing).has_value()) << missing;
}

TEST(EmbeddedAssetTable, every_script_has_its_hash_and_a_changed_byte_does_not)
{
    auto assets = pelmora::shell::testing::fixture_web_files();
    const auto& hashes = assets->script_hashes();
    ASSERT_EQ(hashes.size(), 2u);
    EXPECT_TRUE(std::is_sorted(hashes.begin(), hashes.end()));
    for (const auto* script : { "/_app/entry.js", "/_app/nested/chunk.js" }) {
        auto content = *assets->get(script);
        EXPECT_EQ(std::count(hashes.begin(), hashes.end(), hash_source(content)), 1) << script;
        // Flipping one bit of the copy is enough to give a different hash.
        content[0] ^= 1;
        EXPECT_EQ(std::count(hashes.begin(), hashes.end(), hash_source(content)), 0) << script;
    }
}

TEST(EmbeddedAssetTable, the_page_lists_its_inline_scripts_in_order)
{
    auto assets = pelmora::shell::testing::fixture_web_files();
    const auto* page = assets->page_hashes("/index.html");
    ASSERT_NE(page, nullptr);
    // The hash covers the text between the script tags exactly, including the line breaks and
    // indentation of the second script.
    EXPECT_EQ(*page, (std::vector<std::string> { hash_source("window.first = 1;"), hash_source("\n  window.second = 2;\n") }));
    EXPECT_EQ(assets->page_hashes("/_app/entry.js"), nullptr);
}
