/*
 * Checks the path rules of the local-file server against a real directory tree in the temporary
 * directory. Each test gets a fresh tree with files inside the application's data directory, files
 * outside it and links that lead from one to the other. Requests run through request(), which
 * builds the scope anew and consults the fixture's set of picked files.
 */
#include "local_files.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace pelmora::shell;
namespace fs = std::filesystem;

namespace {

struct LocalFilesTest : ::testing::Test {
    // The process id keeps test processes that run side by side apart. This member comes first
    // because later ones are built from it.
    fs::path root = fs::temp_directory_path() / ("pelmora-local-files-" + std::to_string(::getpid()));
    Paths paths { "app.test",
        Paths::Roots { root / "home", root / "data", root / "config", root / "cache", root / "state", root / "home" / "Downloads", root / "run", root / "res",
            root / "bin" } };
    fs::path app_data = root / "data" / "app.test";
    fs::path outside = root / "outside";
    std::set<fs::path> picked;

    void SetUp() override
    {
        fs::create_directories(app_data / "videos");
        fs::create_directories(outside);
        std::ofstream(app_data / "videos" / "a b.mp4") << "video";
        std::ofstream(app_data / "top.txt") << "top";
        std::ofstream(outside / "secret.txt") << "secret";
        std::ofstream(outside / "picked.mp4") << "picked";
        // Both links lie inside the scope but point out of it, once straight to a file and once
        // through a directory.
        fs::create_symlink(outside / "secret.txt", app_data / "link.txt");
        fs::create_symlink(outside, app_data / "dirlink");
    }
    void TearDown() override { fs::remove_all(root); }

    std::variant<fs::path, FileRefusal> request(const std::string& path)
    {
        // The last pattern lacks a directory variable and must be dropped; were it kept, it would
        // match any path with a slash and the refusals would fail.
        auto scope = AssetScope::resolve({ "$APPDATA/**", "$APPDATA/*", "$APPDATA/", "$APPDATA", "*/**" }, paths);
        return resolve_file_request(path, "PFX", scope, [&](const fs::path& p) { return picked.count(p) != 0; });
    }
    std::string encoded(const fs::path& path)
    {
        std::string text;
        for (char c : path.string())
            text += c == ' ' ? std::string("%20") : std::string(1, c);
        return text;
    }
};

}  // namespace

TEST_F(LocalFilesTest, files_inside_the_scope_are_served_by_their_canonical_path)
{
    auto served = request("/PFX" + encoded(app_data / "videos" / "a b.mp4"));
    ASSERT_TRUE(std::holds_alternative<fs::path>(served));
    // The temporary directory may itself sit behind a link, so the expected path is made canonical
    // too.
    EXPECT_EQ(std::get<fs::path>(served), fs::canonical(app_data / "videos" / "a b.mp4"));
    EXPECT_TRUE(std::holds_alternative<fs::path>(request("/PFX" + (app_data / "top.txt").string())));
}

TEST_F(LocalFilesTest, refusals)
{
    struct Case {
        std::string path;
        FileRefusal refusal;
    };
    // Some answers depend on the order of checks: "/PFXX" has the right first letters but no slash
    // after them, and "%2f..%2f" is not found rather than forbidden because a decoded slash is
    // refused before the ".." comparison. A missing file is reported as missing only inside the
    // scope.
    for (const auto& c : std::vector<Case> {
             { (app_data / "top.txt").string(), FileRefusal::NotFound },  // no prefix
             { "/OTHER" + (app_data / "top.txt").string(), FileRefusal::NotFound },  // wrong prefix
             { "/PFXX" + (app_data / "top.txt").string(), FileRefusal::NotFound },
             { "/PFX" + (outside / "secret.txt").string(), FileRefusal::Forbidden },  // outside the scope
             { "/PFX" + (app_data / ".." / "outside" / "secret.txt").string(), FileRefusal::Forbidden },
             { "/PFX" + app_data.string() + "/%2e%2e/outside/secret.txt", FileRefusal::Forbidden },
             { "/PFX" + app_data.string() + "/videos%2f..%2f..%2fx", FileRefusal::NotFound },  // encoded separators
             { "/PFX" + (app_data / "link.txt").string(), FileRefusal::Forbidden },  // links leading out
             { "/PFX" + (app_data / "dirlink" / "secret.txt").string(), FileRefusal::Forbidden },
             { "/PFX" + (app_data / "missing.mp4").string(), FileRefusal::NotFound }, { "/PFX" + (outside / "missing.mp4").string(), FileRefusal::Forbidden },
             { "/PFX" + app_data.string() + "/bad%zz", FileRefusal::NotFound }, { "/PFX" + app_data.string() + "/nul%00", FileRefusal::NotFound },
             { "/PFX/etc/passwd", FileRefusal::Forbidden },  // "*/**" admits nothing
         }) {
        auto served = request(c.path);
        ASSERT_TRUE(std::holds_alternative<FileRefusal>(served)) << c.path;
        EXPECT_EQ(std::get<FileRefusal>(served), c.refusal) << c.path;
    }
}

TEST_F(LocalFilesTest, picked_files_are_admitted_outside_the_scope)
{
    // Picks are compared as canonical paths, so the set must hold that form.
    auto file = fs::canonical(outside / "picked.mp4");
    // Refused at first, which shows that the pick alone changes the answer.
    EXPECT_TRUE(std::holds_alternative<FileRefusal>(request("/PFX" + file.string())));
    picked.insert(file);
    EXPECT_EQ(std::get<fs::path>(request("/PFX" + file.string())), file);
}
