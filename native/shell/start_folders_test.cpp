/*
 * Tries the start-up folder check on real files in temporary folders. The first test walks a
 * table: each case gets a fresh root, at most one file is put in it, and the path reported must be
 * the expected one or nothing. The second passes a single path straight to first_non_folder to see
 * how it treats symbolic links.
 */
#include "shell/start_folders.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "shell/testing/temp_folder.hpp"

using namespace pelmora::shell;
namespace stdfs = std::filesystem;

namespace {

Paths paths_under(const stdfs::path& root)
{
    Paths::Roots roots;
    roots.home = root / "home";
    roots.data_home = root / "data";
    roots.runtime = root / "run";
    return Paths("com.tandivo.pelmora.test", roots);
}

}  // namespace

TEST(StartFolders, a_file_where_a_needed_folder_belongs_is_named)
{
    struct Case {
        const char* name;
        const char* file;  // relative to the test folder; empty: no file anywhere
        const char* expected;  // empty: nothing blocks the start
    };
    const std::vector<Case> cases {
        { "nothing made yet", "", "" },
        { "the data home is a file", "data", "data" },
        { "the application data folder is a file", "data/com.tandivo.pelmora.test", "data/com.tandivo.pelmora.test" },
        { "the web view's folder is a file", "data/com.tandivo.pelmora.test/webkit", "data/com.tandivo.pelmora.test/webkit" },
        { "its data folder is a file", "data/com.tandivo.pelmora.test/webkit/data", "data/com.tandivo.pelmora.test/webkit/data" },
        { "its media keys folder is a file", "data/com.tandivo.pelmora.test/webkit/data/mediakeys", "data/com.tandivo.pelmora.test/webkit/data/mediakeys" },
        { "its cache folder is a file", "data/com.tandivo.pelmora.test/webkit/cache", "data/com.tandivo.pelmora.test/webkit/cache" },
        { "the runtime folder is a file", "run", "run" },
        { "a file inside a needed folder is fine", "data/com.tandivo.pelmora.test/webkit/data/mediakeys/keys.bin", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = fakes::fresh_folder("pelmora-start-folders-");
        if (*c.file) {
            // Makes the folders above the file real, so the file itself is the only possible
            // obstacle. In the keys.bin case the walk ends at mediakeys and never reaches the
            // file.
            stdfs::create_directories((root / c.file).parent_path());
            std::ofstream(root / c.file) << "x";
        }
        auto found = first_non_folder(folders_needed_at_start(paths_under(root)));
        if (*c.expected) {
            // Stops the test when nothing was found, since the next line dereferences the
            // optional.
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, root / c.expected);
        } else {
            EXPECT_EQ(found, std::nullopt);
        }
        stdfs::remove_all(root);
    }
}

TEST(StartFolders, links_are_followed)
{
    auto root = fakes::fresh_folder("pelmora-start-folders-");
    stdfs::create_directories(root / "elsewhere");
    std::ofstream(root / "a-file") << "x";
    stdfs::create_directory_symlink(root / "elsewhere", root / "run");
    EXPECT_EQ(first_non_folder({ root / "run" }), std::nullopt);
    // Removes the link and not its target, which frees the name for a link to a file.
    stdfs::remove(root / "run");
    stdfs::create_symlink(root / "a-file", root / "run");
    // The answer is the link's own path, not that of the file it leads to.
    EXPECT_EQ(first_non_folder({ root / "run" }), root / "run");
    stdfs::remove_all(root);
}
