/*
 * Tests the path and URL scopes, from single pattern matches up to whole scopes with allow and
 * deny lists. The path scope tests work on a real directory tree in the temporary folder, because
 * canonicalising consults the disk and follows symbolic links. The fixture builds its base
 * directories by hand, so the results do not depend on the user's environment. The URL tests are
 * plain comparisons of text and touch neither disk nor network.
 */
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "shell/scope_path.hpp"
#include "shell/scope_url.hpp"

using namespace pelmora;
using namespace pelmora::shell;
namespace fs = std::filesystem;

namespace {

struct PathScopeTest : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's tree. This
    // member must stay first, since the initialisers of paths and data use it.
    fs::path root = fs::temp_directory_path() / ("pelmora-scope-" + std::to_string(::getpid()));
    // The roots are given by position and must follow the order of the fields in Paths::Roots; two
    // swapped entries would still compile, as they all have the same type.
    Paths paths { "app.id",
        Paths::Roots { root / "home", root / "data", root / "config", root / "cache", root / "state", root / "home" / "Downloads", root / "run", root / "res",
            root / "bin" / "x" } };
    fs::path data = root / "data" / "app.id";

    // Just this branch of the tree exists at the start. Most paths in the tests name files that do
    // not exist, which a scope must still be able to judge.
    void SetUp() override { fs::create_directories(data / "horse-documents" / "h1"); }
    void TearDown() override { fs::remove_all(root); }
};

// Builds the object form of a scope entry; other tests pass plain strings, so both accepted forms
// are covered.
Json path(const char* p) { return Json { { "path", p } }; }

}  // namespace

TEST(PathGlob, stars_stay_in_one_component_and_double_stars_cross_them)
{
    struct Case {
        const char* pattern;
        const char* path;
        bool match;
    };
    for (const auto& c : std::vector<Case> {
             { "/a/*", "/a/b", true },
             { "/a/*", "/a/b/c", false },
             { "/a/**", "/a/b/c", true },
             { "/a/**", "/a", true },
             { "/a/**/z.txt", "/a/b/c/z.txt", true },
             { "/a/*.pdf", "/a/x.pdf", true },
             { "/a/*.pdf", "/a/x.pdfx", false },
             { "/a/**", "/ab/c", false },
             { "/a/**", "/a/.hidden/c", false },
             { "/a/*", "/a/.hidden", false },
             { "/a/.hidden/*", "/a/.hidden/c", true },
             { "/*/**", "/etc/passwd", true },
         }) {
        EXPECT_EQ(path_glob_match(c.pattern, c.path), c.match) << c.pattern << " vs " << c.path;
    }
}

TEST_F(PathScopeTest, variables_resolve_through_the_base_directories)
{
    EXPECT_EQ(resolve_path_variables("$APPDATA/x/**", paths).value(), data / "x" / "**");
    EXPECT_EQ(resolve_path_variables("$DOWNLOAD", paths).value(), root / "home" / "Downloads");
    EXPECT_EQ(resolve_path_variables("$NOPE/x", paths).error(), "unknown path variable $NOPE");
    // HOME is a known variable, but these roots are empty, so the error comes from the missing
    // directory and not from the name as in the line before.
    EXPECT_FALSE(resolve_path_variables("$HOME", Paths("id", {})));
}

TEST_F(PathScopeTest, horse_documents_at_any_depth_and_nothing_else)
{
    PathScope scope({ path("$APPDATA/horse-documents/**") }, {}, paths);
    EXPECT_TRUE(scope.allows(data / "horse-documents" / "h1" / "report.pdf"));
    EXPECT_TRUE(scope.allows(data / "horse-documents" / "a" / "b" / "c.pdf"));
    EXPECT_FALSE(scope.allows(data / "other.pdf"));
    // The ".." is resolved before matching, so this is the same file as the refused other.pdf
    // above, although its text begins with the allowed folder.
    EXPECT_FALSE(scope.allows(data / "horse-documents" / ".." / "other.pdf"));
    EXPECT_FALSE(scope.allows("horse-documents/h1/report.pdf"));
    EXPECT_FALSE(scope.allows("/etc/passwd"));
}

TEST_F(PathScopeTest, a_symbolic_link_out_of_the_scope_is_refused)
{
    fs::create_directories(root / "outside");
    std::ofstream(root / "outside" / "secret") << "s";
    // The link lies inside the allowed folder and its target outside. The path data/link/secret is
    // judged as outside/secret, which no pattern covers.
    fs::create_directory_symlink(root / "outside", data / "link");
    PathScope scope({ "$APPDATA/**" }, {}, paths);
    EXPECT_FALSE(scope.allows(data / "link" / "secret"));
    // The file does not exist: its existing parent is resolved and the new name appended, so a
    // file can be checked before it is created.
    EXPECT_TRUE(scope.allows(data / "new-file.json"));
}

TEST_F(PathScopeTest, denials_win_and_picked_files_are_admitted)
{
    auto picked_file = root / "elsewhere" / "clip.mp4";
    fs::create_directories(picked_file.parent_path());
    std::ofstream(picked_file) << "v";
    auto picked = [&](const fs::path& p) { return p == picked_file; };
    // The private folder is covered by both an allow and a deny pattern, so its refusal shows
    // which one wins. The picked file is covered by neither and is admitted through the callback
    // alone.
    PathScope scope({ "$APPDATA/**", "$DOWNLOAD/**" }, { path("$APPDATA/private/**") }, paths, picked);
    EXPECT_TRUE(scope.allows(root / "home" / "Downloads" / "a.pdf"));
    EXPECT_FALSE(scope.allows(data / "private" / "k"));
    EXPECT_TRUE(scope.allows(picked_file));
    EXPECT_FALSE(scope.allows(root / "elsewhere" / "other.mp4"));

    // The development form "*/**" admits any path outside hidden folders.
    PathScope anywhere({ "*/**" }, {}, paths);
    // The same file was refused by the scope above; here the pattern admits it without a callback.
    EXPECT_TRUE(anywhere.allows(root / "elsewhere" / "other.mp4"));
}

TEST_F(PathScopeTest, a_scope_merges_the_command_and_global_entries)
{
    // The second scope allows the cache folder and denies one name in it. "$APPCACHE/x" has no
    // wildcard, so it refuses that exact path while its sibling y stays allowed.
    Access access { Scope { { path("$APPDATA/horse-documents/**") }, {} }, Scope { { path("$APPCACHE/**") }, { path("$APPCACHE/x") } } };
    auto scope = PathScope::from_access(access, paths);
    EXPECT_TRUE(scope.allows(data / "horse-documents" / "d.pdf"));
    EXPECT_TRUE(scope.allows(root / "cache" / "app.id" / "y"));
    EXPECT_FALSE(scope.allows(root / "cache" / "app.id" / "x"));
}

TEST(UrlPattern, hosts_ports_and_paths)
{
    struct Case {
        const char* pattern;
        const char* url;
        bool match;
    };
    for (const auto& c : std::vector<Case> {
             { "https://site.test/feeds/blog/*.json", "https://site.test/feeds/blog/latest.json", true },
             { "https://site.test/feeds/blog/*.json", "https://site.test/feeds/blog/2024/01/a.json?x=1", true },
             { "https://site.test/feeds/blog/*.json", "https://site.test/feeds/blog/a.xml", false },
             { "https://site.test/feeds/blog/*.json", "https://site.test/api/a.json", false },
             { "https://site.test/feeds/blog/*.json", "https://site.test/feeds/blog/../../admin/a.json", false },
             { "https://api.test/**", "https://api.test/horses/1?page=2", true },
             { "https://api.test/**", "https://API.test/", true },
             { "https://api.test/**", "https://api.test", true },
             { "https://api.test/**", "http://api.test/x", false },
             { "https://api.test/**", "https://api.test:8443/x", false },
             { "https://api.test/**", "https://api.test:443/x", true },
             { "https://api.test/**", "https://api.test.evil.test/x", false },
             { "https://api.test/**", "https://api.test@evil.test/x", false },
             { "http://127.0.0.1:10000/**", "http://127.0.0.1:10000/devstoreaccount1/c/b?comp=block", true },
             { "http://127.0.0.1:10000/**", "http://127.0.0.1:7071/x", false },
             { "http://localhost:7071/**", "http://localhost:7071/api/health", true },
             { "https://hub.test/**", "https://hub-prod.test/x", false },
             { "https://*.blob.test/**", "https://acct.blob.test/c", true },
             { "https://api.test/**", "not a url", false },
         }) {
        EXPECT_EQ(url_pattern_match(c.pattern, c.url), c.match) << c.pattern << " vs " << c.url;
    }
}

TEST(UrlScope, denials_win)
{
    // "/admin/users" matches both lists and is refused. The other host matches neither, and a URL
    // that nothing allows is refused as well.
    UrlScope scope({ Json { { "url", "https://api.test/**" } } }, { Json { { "url", "https://api.test/admin/*" } } });
    EXPECT_TRUE(scope.allows("https://api.test/horses"));
    EXPECT_FALSE(scope.allows("https://api.test/admin/users"));
    EXPECT_FALSE(scope.allows("https://other.test/"));
}

// These patterns are compared with the text as a whole and not split into host and path, which
// lets them cover forms without a host, such as mailto. The star crosses slashes here too, but the
// literal start must match, so another scheme is refused.
TEST(UrlGlob, opener_patterns_cover_the_whole_text)
{
    EXPECT_TRUE(url_glob_match("mailto:*", "mailto:vet@example.test"));
    EXPECT_TRUE(url_glob_match("https://*", "https://site.test/a/b"));
    EXPECT_FALSE(url_glob_match("https://*", "file:///etc/passwd"));
    EXPECT_FALSE(url_glob_match("tel:*", "javascript:alert(1)"));
}
