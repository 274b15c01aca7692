/*
 * Runs the path commands through a fake application's router, so argument reading, path handling
 * and error texts are tested together. The fixture registers the plug-in and grants its commands
 * before each test. Expected directories are built from the fixture's root, and the lexical cases
 * use fixed POSIX paths that need not exist. Failures are compared by their full text, so
 * rewording a message breaks these tests.
 */
#include "plugin.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "shell/testing/fake_app.hpp"

using namespace pelmora;
using namespace pelmora::shell;

namespace {

// Members are built in the order of declaration, so root must stand before app, whose initializer
// reads it.
struct PathPlugin : ::testing::Test {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "pelmora-path-test";
    fakes::FakeApp app { root };

    void SetUp() override
    {
        // The grant names each command the tests call; a new command needs an entry here as well.
        app.mutable_context().authority = fakes::grant({ "plugin:path|resolve_directory", "plugin:path|resolve", "plugin:path|normalize", "plugin:path|join",
            "plugin:path|dirname", "plugin:path|extname", "plugin:path|basename", "plugin:path|is_absolute" });
        app.router().add_plugin(plugins::path::plugin());
    }
    // Adds the plug-in prefix, so the tests name only the command itself.
    Result<Json> call(const std::string& command, Json args) { return app.call("plugin:path|" + command, std::move(args)); }
};

}  // namespace

TEST_F(PathPlugin, base_directories_resolve_under_the_application_identifier)
{
    const std::string id = "com.tandivo.pelmora.test";
    struct Case {
        std::string name;
        std::filesystem::path expected;
    };
    // AppData and AppLocalData share one directory, and the logs lie under "state" rather than
    // "data". Temp is not in the table, as it comes from the system and not from root.
    for (const auto& c : std::vector<Case> {
             { "AppData", root / "data" / id },
             { "AppLocalData", root / "data" / id },
             { "AppConfig", root / "config" / id },
             { "AppCache", root / "cache" / id },
             { "AppLog", root / "state" / id / "logs" },
             { "Download", root / "home" / "Downloads" },
             { "Home", root / "home" },
             { "Resource", root / "resources" },
         }) {
        EXPECT_EQ(call("resolve_directory", { { "directory", c.name } }).value(), c.expected.string()) << c.name;
    }
    // The trailing separator of the sub-path must be gone from the answer.
    EXPECT_EQ(call("resolve_directory", { { "directory", "AppData" }, { "path", "offline-data/videos/" } }).value(),
        (root / "data" / id / "offline-data" / "videos").string());
    EXPECT_EQ(call("resolve_directory", { { "directory", "Desktop" } }).error(), "unknown base directory: Desktop");
}

TEST_F(PathPlugin, lexical_operations_answer_normal_forms)
{
    struct Case {
        std::string command;
        Json args;
        Json expected;
    };
    // In the first case "/a/b", "c" and "../d.txt" join to "/a/b/c/../d.txt", which folds to
    // "/a/b/d.txt". In the second, the absolute "/b" discards "/a".
    for (const auto& c : std::vector<Case> {
             { "join", { { "paths", { "/a/b", "c", "../d.txt" } } }, "/a/b/d.txt" },
             { "join", { { "paths", { "/a", "/b" } } }, "/b" },
             { "join", { { "paths", { "a", "b/" } } }, "a/b" },
             { "normalize", { { "path", "/a/./b//c/../" } }, "/a/b" },
             { "normalize", { { "path", "" } }, "." },
             { "resolve", { { "paths", { "/x", "y", ".." } } }, "/x" },
             { "dirname", { { "path", "/a/b/c.txt" } }, "/a/b" },
             { "dirname", { { "path", "c.txt" } }, "." },
             { "extname", { { "path", "/a/movie.MP4" } }, "MP4" },
             { "basename", { { "path", "/a/b/c.txt" } }, "c.txt" },
             { "basename", { { "path", "/a/b/c.txt" }, { "ext", ".txt" } }, "c" },
             { "is_absolute", { { "path", "/a" } }, true },
             { "is_absolute", { { "path", "a/b" } }, false },
         }) {
        // The arguments are copied into the call, so they can still be printed when a check fails.
        auto answer = call(c.command, c.args);
        // ASSERT stops the test here, because the next line dereferences the answer and needs a
        // value.
        ASSERT_TRUE(answer) << c.command << " " << c.args.dump() << ": " << answer.error();
        EXPECT_EQ(*answer, c.expected) << c.command << " " << c.args.dump();
    }
}

TEST_F(PathPlugin, impossible_questions_and_bad_arguments_fail_with_their_texts)
{
    // The root is the one path here that has neither a parent nor a file name.
    EXPECT_EQ(call("dirname", { { "path", "/" } }).error(), "path has no parent: /");
    EXPECT_EQ(call("extname", { { "path", "/a/README" } }).error(), "path has no extension: /a/README");
    EXPECT_EQ(call("basename", { { "path", "/" } }).error(), "path has no file name: /");
    EXPECT_EQ(call("join", { { "paths", Json::array() } }).error(), "no paths given");
    // A missing key and a value of the wrong type give different texts, but both name the argument
    // and the command.
    EXPECT_EQ(call("join", Json::object()).error(), "invalid args `paths` for command `join`: command join missing required key paths");
    EXPECT_EQ(call("is_absolute", { { "path", 3 } }).error(), "invalid args `path` for command `is_absolute`: invalid type: integer `3`, expected a string");
}

// The explicit length of 11 (6 for "videos", 1 for the NUL, 4 for "/etc") is needed, since a
// string built from the bare literal would end at the NUL.
TEST_F(PathPlugin, a_nul_inside_a_listed_part_is_refused)
{
    // The part would end at its NUL where the system reads it.
    const std::string part("videos\0/etc", 11);
    // Both commands read their list in the same helper, so the texts differ only in the command
    // name.
    for (const auto* command : { "join", "resolve" }) {
        EXPECT_EQ(call(command, { { "paths", { "/a", part } } }).error(),
            fmt::format(
                "invalid args `paths` for command `{}`: invalid value: string \"videos\\u0000/etc\", expected a string without NUL characters", command));
        // A valid first part does not excuse a later one of the wrong type.
        EXPECT_EQ(call(command, { { "paths", { "/a", 3 } } }).error(),
            fmt::format("invalid args `paths` for command `{}`: invalid type: integer `3`, expected a string", command));
    }
}
