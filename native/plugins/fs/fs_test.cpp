/*
 * Runs the file-system plugin against real files in a fresh temporary folder, through the fake
 * app's router. The fixture builds an authority with allow and deny entries, registers the
 * file-system and resources plugins, and makes one folder inside the scope and one outside it. The
 * tests call commands by name and compare both the answers and what is then on the disk. Tests of
 * open files carry the resource id from call to call and check that it is refused once closed.
 */
#include "plugin.hpp"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "core/base64.hpp"
#include "plugins/resources/plugin.hpp"
#include "shell/testing/fake_app.hpp"
#include "shell/testing/temp_folder.hpp"

using namespace pelmora;
using namespace pelmora::shell;
namespace stdfs = std::filesystem;

namespace {

// The fixture grants the commands in this list, so a new command needs an entry here before a test
// can call it.
const std::vector<std::string> kCommands { "read_text_file", "write_text_file", "read_file", "write_file", "exists", "mkdir", "read_dir", "remove", "rename",
    "copy_file", "stat", "open", "create", "write", "read_text_file_lines", "read_text_file_lines_next" };

struct FsPlugin : ::testing::Test {
    // Must stay the first member: app and the two paths below are initialised from it, and members
    // are initialised in the order they are declared.
    stdfs::path root = fakes::fresh_folder("pelmora-fs-");
    fakes::FakeApp app { root };
    // Has to match the folder that the fake app gives for AppData, since the tests write through
    // the base directory and read back here.
    stdfs::path data = root / "data" / "com.tandivo.pelmora.test";
    stdfs::path outside = root / "elsewhere";

    FsPlugin()
    {
        Authority authority;
        for (const auto& command : kCommands)
            authority.allowed["plugin:fs|" + command].push_back(CommandEntry { true, {}, { "main" }, {}, std::nullopt });
        // The allow list mixes two forms of entry, objects with a path key and bare strings, so
        // both are exercised.
        authority.global_scopes["fs"].allow = { Json { { "path", "$APPDATA" } }, Json { { "path", "$APPDATA/**" } }, "$APPCONFIG/**", "$DOWNLOAD/**" };
        // This lies inside an allowed folder, so the secret/key case below shows that deny wins
        // over allow.
        authority.global_scopes["fs"].deny = { "$APPDATA/secret/**" };
        app.mutable_context().authority = std::move(authority);
        // Added through the context because the local authority has been moved from by now.
        app.mutable_context().authority.allowed["plugin:resources|close"].push_back(CommandEntry { true, {}, { "main" }, {}, std::nullopt });
        app.router().add_plugin(plugins::fs::plugin());
        app.router().add_plugin(plugins::resources::plugin());
        stdfs::create_directories(data);
        stdfs::create_directories(outside);
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test reads it.
        std::ofstream(outside / "private.txt") << "keep out";
    }
    ~FsPlugin() override { stdfs::remove_all(root); }

    Result<Json> call(const std::string& command, Json args)
    {
        // Open files are closed through the shell's resource table, like every resource id.
        return app.call((command == "close" ? "plugin:resources|" : "plugin:fs|") + command, std::move(args));
    }
    // A file that cannot be opened gives an empty string, so a missing file shows up as a mismatch
    // with the expected text.
    static std::string slurp(const stdfs::path& path)
    {
        std::ifstream file(path);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

}  // namespace

TEST_F(FsPlugin, text_and_bytes_round_trip_through_a_base_directory_or_an_absolute_path)
{
    ASSERT_TRUE(call("write_text_file", { { "path", "prefs.json" }, { "baseDir", "AppData" }, { "data", "{\"a\":1}" } }));
    EXPECT_EQ(slurp(data / "prefs.json"), "{\"a\":1}");
    EXPECT_EQ(call("read_text_file", { { "path", (data / "prefs.json").string() } }).value(), "{\"a\":1}");
    ASSERT_TRUE(call("write_text_file", { { "path", "prefs.json" }, { "baseDir", "AppData" }, { "data", "+" }, { "append", true } }));
    EXPECT_EQ(slurp(data / "prefs.json"), "{\"a\":1}+");

    // The length is given because the first byte is NUL, which would end a C string at once: three
    // bytes and the six of " video" make 9.
    std::string bytes("\x00\xFF\x10 video", 9);
    ASSERT_TRUE(call("write_file", { { "path", "clip.bin" }, { "baseDir", "AppData" }, { "data", pelmora::to_base64(bytes) } }));
    EXPECT_EQ(pelmora::from_base64(call("read_file", { { "path", "clip.bin" }, { "baseDir", "AppData" } })->get<std::string>()).value(), bytes);

    // Without create the open fails on the missing file, and the text carries the full path and
    // the system's cause.
    EXPECT_EQ(call("write_text_file", { { "path", "new.txt" }, { "baseDir", "AppData" }, { "data", "x" }, { "create", false } }).error(),
        "failed to write " + (data / "new.txt").string() + ": No such file or directory");
    EXPECT_EQ(call("write_file", { { "path", "x" }, { "baseDir", "AppData" }, { "data", "***" } }).error(),
        "invalid args `data` for command `write_file`: invalid base64 data");
}

TEST_F(FsPlugin, paths_outside_the_scope_are_refused_after_canonicalisation)
{
    // Three links inside the allowed folder lead out of it: to a directory, to an existing file,
    // and to a file that does not exist yet, which a write through the link would create.
    stdfs::create_symlink(outside, data / "escape-dir");
    stdfs::create_symlink(outside / "private.txt", data / "escape-file");
    stdfs::create_symlink(outside / "planted.txt", data / "dangling");
    stdfs::create_directories(data / "secret");
    // A write creates the file but not its parent folders, so the folders used by the allowed
    // cases must exist first.
    stdfs::create_directories(data / "deep" / "er");
    stdfs::create_directories(root / "home" / "Downloads");

    struct Case {
        Json args;
        bool allowed;
    };
    // The absolute case with two ".." steps reaches the real private.txt, since two levels above
    // the data folder is root. Home and AppCache are known bases with no allow entry.
    for (const auto& c : std::vector<Case> {
             { { { "path", "notes.txt" }, { "baseDir", "AppData" } }, true },
             { { { "path", "deep/er/notes.txt" }, { "baseDir", "AppData" } }, true },
             { { { "path", "notes.txt" }, { "baseDir", "Download" } }, true },
             { { { "path", "../x.txt" }, { "baseDir", "AppData" } }, false },
             { { { "path", "../../../elsewhere/private.txt" }, { "baseDir", "AppData" } }, false },
             { { { "path", (data / ".." / ".." / "elsewhere" / "private.txt").string() } }, false },
             { { { "path", (outside / "private.txt").string() } }, false },
             { { { "path", "escape-dir/private.txt" }, { "baseDir", "AppData" } }, false },
             { { { "path", "escape-file" }, { "baseDir", "AppData" } }, false },
             { { { "path", "dangling" }, { "baseDir", "AppData" } }, false },
             { { { "path", "secret/key" }, { "baseDir", "AppData" } }, false },
             { { { "path", "notes.txt" }, { "baseDir", "Home" } }, false },
             { { { "path", "notes.txt" }, { "baseDir", "AppCache" } }, false },
         }) {
        Json args = c.args;
        args["data"] = "planted";
        auto answer = call("write_text_file", args);
        EXPECT_EQ(answer.has_value(), c.allowed) << c.args.dump() << (answer ? "" : " " + answer.error());
        if (!c.allowed) {
            // The text quotes the path as the page sent it, not the place it resolved to.
            EXPECT_EQ(answer.error(), "path not allowed by the file-system scope: " + c.args["path"].get<std::string>());
        }
    }
    // Refusal must come before the disk is touched: the outside file keeps its text, and the
    // dangling link's target was not created.
    EXPECT_EQ(slurp(outside / "private.txt"), "keep out");
    EXPECT_FALSE(stdfs::exists(outside / "planted.txt"));
    EXPECT_EQ(call("read_text_file", { { "path", "relative/notes.txt" } }).error(), "path must be absolute or have a base directory: relative/notes.txt");
    // Desktop is refused as a base name, before any scope question, and so has a different text
    // from Home and AppCache above.
    EXPECT_EQ(call("read_text_file", { { "path", "x" }, { "baseDir", "Desktop" } }).error(), "unknown base directory: Desktop");
}

TEST_F(FsPlugin, a_file_picked_in_a_dialog_is_admitted_and_only_that_file)
{
    auto picked = outside / "private.txt";
    EXPECT_FALSE(call("read_text_file", { { "path", picked.string() } }));
    // The grant is given in canonical form, while the page may go on using the path as it was
    // picked.
    app.grant_picked_path(stdfs::canonical(picked));
    EXPECT_EQ(call("read_text_file", { { "path", picked.string() } }).value(), "keep out");
    EXPECT_FALSE(call("read_text_file", { { "path", (outside / "other.txt").string() } }));
}

TEST_F(FsPlugin, directories_can_be_made_listed_inspected_and_removed)
{
    ASSERT_TRUE(call("mkdir", { { "path", "offline-data/videos" }, { "baseDir", "AppData" }, { "recursive", true } }));
    // The parent "a" is missing, and without recursive a single level is made.
    EXPECT_EQ(call("mkdir", { { "path", "a/b" }, { "baseDir", "AppData" } }).error(),
        "failed to create directory " + (data / "a" / "b").string() + ": No such file or directory");
    std::ofstream(data / "offline-data" / "b.json") << "12345";
    stdfs::create_symlink(data / "offline-data" / "b.json", data / "offline-data" / "link");

    // Entries come back sorted by name. The link is both isFile and isSymlink, because the file
    // and directory flags describe its target.
    EXPECT_EQ(call("read_dir", { { "path", "offline-data" }, { "baseDir", "AppData" } }).value(),
        Json::parse(R"([{"isDirectory":false,"isFile":true,"isSymlink":false,"name":"b.json"},
                        {"isDirectory":false,"isFile":true,"isSymlink":true,"name":"link"},
                        {"isDirectory":true,"isFile":false,"isSymlink":false,"name":"videos"}])"));
    auto info = call("stat", { { "path", "offline-data/link" }, { "baseDir", "AppData" } }).value();
    // The size is that of the target's "12345", not the length of the path stored in the link.
    EXPECT_EQ(info["size"], 5);
    EXPECT_EQ(info["isFile"], true);
    EXPECT_EQ(info["isSymlink"], true);
    // Checks the unit: 1.6e12 milliseconds falls in September 2020, while a time in seconds would
    // be about a thousand times too small.
    EXPECT_GT(info["mtime"].get<double>(), 1.6e12);

    // Each path is resolved on its own, so a base directory for one can be combined with an
    // absolute path for the other.
    ASSERT_TRUE(call("copy_file",
        { { "fromPath", "offline-data/b.json" }, { "fromPathBaseDir", "AppData" }, { "toPath", (data / "offline-data" / "videos" / "c.json").string() } }));
    ASSERT_TRUE(call(
        "rename", { { "oldPath", "offline-data/videos/c.json" }, { "oldPathBaseDir", "AppData" }, { "newPath", "d.json" }, { "newPathBaseDir", "AppData" } }));
    EXPECT_EQ(slurp(data / "d.json"), "12345");
    // An allowed source is not enough; the target outside the scope is refused.
    EXPECT_FALSE(call("copy_file", { { "fromPath", "d.json" }, { "fromPathBaseDir", "AppData" }, { "toPath", (outside / "d.json").string() } }));

    // Fails because the folder is not empty and recursive is not set.
    EXPECT_FALSE(call("remove", { { "path", "offline-data" }, { "baseDir", "AppData" } }));
    ASSERT_TRUE(call("remove", { { "path", "offline-data/link" }, { "baseDir", "AppData" } }));
    EXPECT_TRUE(stdfs::exists(data / "offline-data" / "b.json"));  // the link went, not its target
    ASSERT_TRUE(call("remove", { { "path", "offline-data" }, { "baseDir", "AppData" }, { "recursive", true } }));
    EXPECT_EQ(call("exists", { { "path", "offline-data" }, { "baseDir", "AppData" } }).value(), false);
    EXPECT_EQ(call("exists", { { "path", "d.json" }, { "baseDir", "AppData" } }).value(), true);
    EXPECT_EQ(call("remove", { { "path", "gone" }, { "baseDir", "AppData" } }).error(),
        "failed to remove " + (data / "gone").string() + ": No such file or directory");
}

TEST_F(FsPlugin, a_file_is_written_in_pieces_through_its_resource_id)
{
    auto rid = call("create", { { "path", "piece.bin" }, { "baseDir", "AppData" } }).value();
    EXPECT_EQ(call("write", { { "rid", rid }, { "data", pelmora::to_base64("abc") } }).value(), 3);
    EXPECT_EQ(call("write", { { "rid", rid }, { "data", pelmora::to_base64("def") } }).value(), 3);
    ASSERT_TRUE(call("close", { { "rid", rid } }));
    EXPECT_EQ(slurp(data / "piece.bin"), "abcdef");
    // After the close both plugins refuse the id, each with its own text. Empty data is enough
    // here, as the id is looked up before anything is written.
    EXPECT_EQ(call("write", { { "rid", rid }, { "data", "" } }).error(), "unknown file resource id: " + rid.dump());
    EXPECT_EQ(call("close", { { "rid", rid } }).error(), "unknown resource id: " + rid.dump());

    auto reading = call("open", { { "path", "piece.bin" }, { "baseDir", "AppData" }, { "read", true } }).value();
    // Empty data would write nothing, so the refusal comes from the mode the file was opened in,
    // not from a failed write.
    EXPECT_EQ(call("write", { { "rid", reading }, { "data", "" } }).error(), "file resource " + reading.dump() + " was not opened for writing");
    // Append without write must still give a writable resource, and its byte lands after the
    // existing six.
    auto appending = call("open", { { "path", "piece.bin" }, { "baseDir", "AppData" }, { "append", true } }).value();
    EXPECT_EQ(call("write", { { "rid", appending }, { "data", pelmora::to_base64("g") } }).value(), 1);
    ASSERT_TRUE(call("close", { { "rid", appending } }));
    EXPECT_EQ(slurp(data / "piece.bin"), "abcdefg");
    EXPECT_FALSE(call("create", { { "path", (outside / "x").string() } }));
}

TEST_F(FsPlugin, lines_are_read_one_by_one_until_done)
{
    // Covers a CRLF ending, a plain newline, an empty line and a last line with no newline.
    std::ofstream(data / "lines.txt") << "one\r\ntwo\n\nfour";
    auto rid = call("read_text_file_lines", { { "path", "lines.txt" }, { "baseDir", "AppData" } }).value();
    std::vector<Json> lines;
    // Five calls are expected, four lines and then done; the limit of 10 ends the loop even if
    // done never comes.
    for (int i = 0; i < 10; ++i) {
        auto next = call("read_text_file_lines_next", { { "rid", rid } }).value();
        if (next["done"] == true)
            break;
        lines.push_back(next["line"]);
    }
    EXPECT_EQ(Json(lines), Json({ "one", "two", "", "four" }));
    // The reader closed itself when it answered done, so its id is gone and a further call fails
    // instead of answering done again.
    EXPECT_FALSE(call("read_text_file_lines_next", { { "rid", rid } }));
}
