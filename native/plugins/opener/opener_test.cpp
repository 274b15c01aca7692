/*
 * Drives the opener's commands through a fake app, with a launcher that records what it is asked
 * to open, so no desktop handler starts. The files, links and permission bits are real ones in a
 * temporary folder, because canonicalisation and the program check read them from disk. Most tests
 * compare both the command's answer and the launcher's record, since a refusal must also leave
 * nothing opened. The last test calls the scope check directly.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <mutex>

#include "plugin.hpp"
#include "scope.hpp"
#include "shell/testing/fake_app.hpp"
#include "shell/testing/temp_folder.hpp"

namespace pelmora::plugins::opener {
namespace {

namespace fs = std::filesystem;
using shell::fakes::FakeApp;

// Keeps successful openings in call order. With `broken` set it fails and records nothing,
// standing in for a desktop without a handler.
class RecordingLauncher final : public Launcher {
public:
    Result<void> open_uri(const std::string& uri) override { return record(uri); }
    Result<void> open_path(const fs::path& path) override { return record(path.string()); }
    std::vector<std::string> opened;
    bool broken = false;

private:
    Result<void> record(std::string what)
    {
        if (broken)
            return fail("no handler");
        opened.push_back(std::move(what));
        return {};
    }
};

// The main window's grants: the URL scope globally, the documents folder for open_path only.
shell::Authority capability()
{
    auto authority = shell::fakes::grant({ "plugin:opener|open_url", "plugin:opener|reveal_item_in_dir" });
    authority.allowed["plugin:opener|open_path"].push_back(shell::CommandEntry { true, {}, { "main" }, {}, 7 });
    // The key is the number given in the entry above; it ties this pattern to open_path alone.
    authority.command_scopes[7].allow.push_back(Json { { "path", "$APPDATA/horse-documents/**" } });
    for (auto pattern : { "mailto:*", "tel:*", "http://*", "https://*" })
        authority.global_scopes["opener"].allow.push_back(Json { { "url", pattern } });
    return authority;
}

// The plug-in and the test share one launcher, so `opened` shows what the commands did. Each test
// starts with its own folder, app and empty record.
struct Opener : testing::Test {
    fs::path root = shell::fakes::fresh_folder("opn");
    std::unique_ptr<FakeApp> app;
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    fs::path documents;

    void SetUp() override
    {
        app = std::make_unique<FakeApp>(root);
        app->mutable_context().authority = capability();
        app->router().add_plugin(plugin(launcher));
        documents = *app->paths().app_data() / "horse-documents";
        fs::create_directories(documents / "h1");
    }
    void TearDown() override { fs::remove_all(root); }

    // Writes a small file, creating its parents. The default permissions have no execute bit, so
    // the file counts as openable unless a test asks otherwise.
    fs::path file(const fs::path& path, fs::perms perms = fs::perms::owner_read | fs::perms::owner_write)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
        fs::permissions(path, perms);
        return path;
    }
};

TEST_F(Opener, urls_open_only_in_the_allowed_schemes)
{
    for (auto url : { "https://example.org/a?b=c", "http://127.0.0.1:7071/x", "mailto:a@b.c", "tel:+4912" })
        EXPECT_EQ(app->call("plugin:opener|open_url", { { "url", url } }), Json(nullptr)) << url;
    EXPECT_EQ(launcher->opened.size(), 4u);

    for (auto url : { "file:///etc/passwd", "javascript:alert(1)", "ftp://host/", "https://a b", "smb://host/share" })
        EXPECT_EQ(app->call("plugin:opener|open_url", { { "url", url } }), fail(std::string("Not allowed to open url ") + url));
    // Still the four from above: no refused URL reached the launcher.
    EXPECT_EQ(launcher->opened.size(), 4u);
}

TEST_F(Opener, a_named_program_to_open_with_is_refused)
{
    // The URL itself is within the scope, so the refusal can only come from `with`.
    EXPECT_EQ(app->call("plugin:opener|open_url", { { "url", "https://a.b" }, { "with", "firefox" } }), fail("Opening with a chosen program is not supported"));
    EXPECT_TRUE(launcher->opened.empty());
}

TEST_F(Opener, paths_open_only_inside_the_documents_folder_after_canonicalisation)
{
    auto inside = file(documents / "h1" / "scan.pdf");
    EXPECT_EQ(app->call("plugin:opener|open_path", { { "path", inside.string() } }), Json(nullptr));
    // The launcher receives the canonical path, hence the comparison with fs::canonical.
    EXPECT_EQ(launcher->opened, std::vector<std::string>({ fs::canonical(inside).string() }));

    auto outside = file(*app->paths().app_data() / "auth-tokens.json");
    // From h1 two steps up lead to the app data folder, so this, the plain path and the one
    // through the link all name the same file outside the documents.
    auto escape = (documents / "h1" / ".." / ".." / "auth-tokens.json").string();
    fs::create_directory_symlink(*app->paths().app_data(), documents / "link");
    auto through_link = (documents / "link" / "auth-tokens.json").string();
    // The message repeats the path as it was passed, not its resolved form.
    for (const auto& path : { outside.string(), escape, through_link })
        EXPECT_EQ(app->call("plugin:opener|open_path", { { "path", path } }), fail("Not allowed to open path " + path));
    EXPECT_EQ(launcher->opened.size(), 1u);
}

TEST_F(Opener, programs_and_desktop_entries_are_never_opened)
{
    // Both files lie in the allowed folder, so the scope is not what stops them: the first has
    // execute bits behind a harmless extension, the second a desktop extension in mixed case.
    auto program = file(documents / "h1" / "run.pdf", fs::perms::owner_all);
    auto entry = file(documents / "h1" / "evil.Desktop");
    for (const auto& path : { program, entry })
        EXPECT_EQ(app->call("plugin:opener|open_path", { { "path", path.string() } }),
            fail("Not allowed to open path " + path.string() + ": programs and desktop entries are never opened"));
    EXPECT_TRUE(launcher->opened.empty());
}

TEST_F(Opener, a_missing_path_and_a_failed_launch_are_errors)
{
    auto missing = (documents / "nope.pdf").string();
    auto answer = app->call("plugin:opener|open_path", { { "path", missing } });
    ASSERT_FALSE(answer);
    // Only the start is compared, because the system's own error text follows it.
    EXPECT_EQ(answer.error().rfind("Failed to open path " + missing + ": ", 0), 0u);

    // Set only now, so that the next call passes every check and fails at the launch itself.
    launcher->broken = true;
    auto inside = file(documents / "a.pdf");
    EXPECT_EQ(app->call("plugin:opener|open_path", { { "path", inside.string() } }), fail("Failed to open " + inside.string() + ": no handler"));
}

TEST_F(Opener, reveal_opens_the_holding_folder_of_each_item_once)
{
    auto a = file(documents / "h1" / "a.pdf");
    auto b = file(documents / "h1" / "b.pdf");
    EXPECT_EQ(app->call("plugin:opener|reveal_item_in_dir", { { "paths", { a.string(), b.string() } } }), Json(nullptr));
    // Two files, one folder: a single opening is expected.
    EXPECT_EQ(launcher->opened, std::vector<std::string>({ fs::canonical(documents / "h1").string() }));

    // The first item is valid, yet the missing second one must stop the call before any launch;
    // the count stays at one.
    auto answer = app->call("plugin:opener|reveal_item_in_dir", { { "paths", { a.string(), (root / "gone").string() } } });
    EXPECT_FALSE(answer);
    EXPECT_EQ(launcher->opened.size(), 1u);
}

TEST_F(Opener, reveal_refuses_a_listed_path_with_a_nul_inside)
{
    // Read up to its NUL, the second item would reveal the folder of the first.
    auto a = file(documents / "h1" / "a.pdf");
    // The explicit length of 10, one NUL and nine characters, keeps the constructor from stopping
    // at the NUL.
    const std::string cut = a.string() + std::string("\0/../../..", 10);
    EXPECT_EQ(app->call("plugin:opener|reveal_item_in_dir", { { "paths", { a.string(), cut } } }),
        fail("invalid args `paths` for command `reveal_item_in_dir`: invalid value: string \"" + a.string()
            + "\\u0000/../../..\", expected a string without NUL characters"));
    EXPECT_TRUE(launcher->opened.empty());
}

TEST(OpenerScope, deny_wins_over_allow)
{
    shell::Access access;
    // The allow stands in the global scope and the deny in the command scope, which shows that a
    // denial counts across both.
    access.global_scope.allow.push_back(Json { { "url", "https://*" } });
    access.command_scope.deny.push_back(Json { { "url", "https://bad.example/*" } });
    EXPECT_TRUE(scope::url_allowed(access, "https://good.example/"));
    EXPECT_FALSE(scope::url_allowed(access, "https://bad.example/x"));
}

}  // namespace
}  // namespace pelmora::plugins::opener
