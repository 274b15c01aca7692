/*
 * Runs the plug-in through a fake app in a fresh folder and checks answers, error texts and the
 * files left on disk. start stands for a new run: it replaces app and vault, so memory is lost
 * while the files stay. seal plants a snapshot through the same functions the vault uses, and call
 * sends a command with the usual snapshot path.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "core/base64.hpp"
#include "plugin.hpp"
#include "shell/testing/fake_app.hpp"
#include "shell/testing/temp_folder.hpp"
#include "snapshot.hpp"

namespace pelmora::plugins::vault {
namespace {

namespace fs = std::filesystem;
using shell::fakes::FakeApp;

// A file that cannot be opened reads as empty, so tests that care about absence ask fs::exists.
std::string read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

const std::string kTokens = R"({"token":"t","refreshToken":"r","userId":"u","email":"e"})";

struct VaultPlugin : testing::Test {
    fs::path root = shell::fakes::fresh_folder("vault");
    std::unique_ptr<FakeApp> app;
    fs::path salt_file, snapshot;

    void SetUp() override
    {
        // This first app serves to find the paths, which seal needs before start has run.
        app = std::make_unique<FakeApp>(root);
        salt_file = *app->paths().app_local_data() / "vault.salt";
        snapshot = *app->paths().app_data() / "auth-tokens.hold";
    }
    void TearDown() override { fs::remove_all(root); }

    void start(const std::string& password = "test-password")
    {
        app = std::make_unique<FakeApp>(root);
        // The refused commands are granted too, so their errors come from the plug-in and not from
        // a missing permission.
        app->mutable_context().authority = shell::fakes::grant(
            { "plugin:vault|initialize", "plugin:vault|create_client", "plugin:vault|load_client", "plugin:vault|save", "plugin:vault|save_secret",
                "plugin:vault|save_store_record", "plugin:vault|get_store_record", "plugin:vault|remove_store_record", "plugin:vault|execute_procedure" });
        auto vault = plugin(salt_file, password);
        ASSERT_TRUE(vault) << vault.error();
        app->router().add_plugin(std::move(*vault));
    }
    // A snapshot as an earlier run left it.
    void seal(Records records, const std::string& password = "test-password")
    {
        // This creates the salt if there is none; the vault started later reads the same file, so
        // an equal password gives an equal key.
        auto salt = load_or_create_salt(salt_file);
        auto key = derive_key(*GuardedBytes::copy_of(password), *salt);
        ASSERT_TRUE(seal_snapshot(snapshot, *key, records));
    }
    Result<Json> call(const std::string& command, Json args = Json::object())
    {
        // The path is set last and replaces one given in args, so tests of other paths call the
        // app directly.
        args["snapshotPath"] = snapshot.string();
        return app->call("plugin:vault|" + command, std::move(args));
    }
    Json record_args() const { return { { "client", "pelmora-auth" }, { "key", "tokens" } }; }
};

TEST_F(VaultPlugin, the_salt_file_is_made_at_first_use_and_kept)
{
    start();
    // Building the plug-in leaves the disk alone; the salt appears with the first initialize.
    EXPECT_FALSE(fs::exists(salt_file));
    EXPECT_EQ(call("initialize"), Json(nullptr));
    auto salt = read(salt_file);
    EXPECT_EQ(salt.size(), 16u);
    EXPECT_EQ(fs::status(salt_file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // A second run must take up the existing salt, otherwise snapshots of the first would not
    // open.
    start();
    EXPECT_EQ(call("initialize"), Json(nullptr));
    EXPECT_EQ(read(salt_file), salt);

    // The temporary stream closes at the end of the statement, so the five bytes are in the file
    // before the next run.
    std::ofstream(salt_file, std::ios::trunc) << "short";
    // A new vault is needed: the previous one has the snapshot open and would answer without
    // looking at the salt.
    start();
    EXPECT_EQ(call("initialize"), fail("Failed to prepare the vault salt file " + salt_file.string() + ": expected 16 bytes, found 5"));
    EXPECT_EQ(read(salt_file), "short");
}

TEST_F(VaultPlugin, a_stored_record_is_read_and_removed_for_good)
{
    seal({ { "pelmora-auth", { { "tokens", kTokens } } } });
    start();
    EXPECT_EQ(call("initialize"), Json(nullptr));
    EXPECT_EQ(call("load_client", { { "client", "pelmora-auth" } }), Json(nullptr));
    EXPECT_EQ(call("get_store_record", record_args()), Json(to_base64(kTokens)));
    EXPECT_EQ(call("remove_store_record", record_args()), Json(to_base64(kTokens)));
    // Removing a record that is already gone answers null and is not an error.
    EXPECT_EQ(call("remove_store_record", record_args()), Json(nullptr));
    EXPECT_EQ(call("save"), Json(nullptr));
    EXPECT_EQ(read(snapshot).find("refreshToken"), std::string::npos);
    EXPECT_EQ(fs::status(snapshot).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // A new run shows that the removal reached the disk. Loading still works, because the client
    // stays in the file without records.
    start();
    EXPECT_EQ(call("initialize"), Json(nullptr));
    EXPECT_EQ(call("load_client", { { "client", "pelmora-auth" } }), Json(nullptr));
    EXPECT_EQ(call("get_store_record", record_args()), Json(nullptr));
}

TEST_F(VaultPlugin, a_missing_snapshot_is_empty_and_saving_nothing_writes_nothing)
{
    start();
    // Before initialize the snapshot is unknown, and this is reported ahead of the unknown client.
    EXPECT_EQ(call("get_store_record", record_args()), fail("Vault snapshot " + snapshot.string() + " is not initialized"));
    EXPECT_EQ(call("initialize"), Json(nullptr));
    // Opening a missing file sets no change flag, so this save succeeds without creating it.
    EXPECT_EQ(call("save"), Json(nullptr));
    EXPECT_FALSE(fs::exists(snapshot));
    EXPECT_EQ(call("load_client", { { "client", "pelmora-auth" } }), fail("Vault client pelmora-auth not found"));
    // The failed load did not register the client, so its records stay out of reach.
    EXPECT_EQ(call("get_store_record", record_args()), fail("Vault client pelmora-auth not found"));
    EXPECT_EQ(call("create_client", { { "client", "pelmora-auth" } }), Json(nullptr));
    EXPECT_EQ(call("get_store_record", record_args()), Json(nullptr));
    EXPECT_EQ(call("remove_store_record", record_args()), Json(nullptr));
    EXPECT_EQ(call("save"), Json(nullptr));
    // Only the new empty client changed the snapshot.
    EXPECT_TRUE(fs::exists(snapshot));
}

TEST_F(VaultPlugin, creating_an_existing_client_keeps_its_records)
{
    seal({ { "pelmora-auth", { { "tokens", kTokens } } } });
    start();
    EXPECT_EQ(call("initialize"), Json(nullptr));
    // The name exists, so nothing is inserted, but the client is registered for this run and the
    // read below works without load_client.
    EXPECT_EQ(call("create_client", { { "client", "pelmora-auth" } }), Json(nullptr));
    EXPECT_EQ(call("get_store_record", record_args()), Json(to_base64(kTokens)));
}

TEST_F(VaultPlugin, a_snapshot_that_does_not_open_is_an_error_and_stays_untouched)
{
    // The salt is the same and only the password differs, which is enough for a different key.
    seal({ { "pelmora-auth", { { "tokens", kTokens } } } }, "another-password");
    auto sealed_elsewhere = read(snapshot);
    start();
    auto reason = [&](const char* why) { return fail("Vault snapshot " + snapshot.string() + " cannot be read, " + why + "; it was left as it is"); };
    EXPECT_EQ(call("initialize"), reason("it does not open under the vault key"));

    auto flipped = sealed_elsewhere;
    // The first two contents have 8 and 14 bytes, below the minimum of 48, and are refused before
    // decryption. The third keeps its length and leading bytes; offset 40 lies behind the 32-byte
    // header, so it gets as far as the tag check.
    for (auto [bytes, why] : std::vector<std::pair<std::string, const char*>> {
             { "PLMVLT01", "not a vault snapshot" },
             { "{\"clients\":{}}", "not a vault snapshot" },
             { flipped.replace(40, 1, "x"), "it does not open under the vault key" },
         }) {
        // One vault serves all rounds: a failed initialize leaves no entry, so each call reads the
        // file anew.
        std::ofstream(snapshot, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(call("initialize"), reason(why));
        // Saving after a failed open is refused, which is what keeps the unreadable file as it
        // was.
        EXPECT_EQ(call("save"), fail("Vault snapshot " + snapshot.string() + " is not initialized"));
        EXPECT_EQ(read(snapshot), bytes);
    }
}

TEST_F(VaultPlugin, snapshots_lie_only_directly_in_the_application_data_directory)
{
    start();
    auto data = *app->paths().app_data();
    fs::create_directories(data / "sub");
    // The target does not exist; the link is refused for being a link, wherever it points.
    fs::create_symlink(root / "elsewhere.hold", data / "link.hold");
    // In order: a relative path, a file outside the directory, one in a subfolder, one that climbs
    // out through "..", a link, and a path without a file name.
    for (auto path : { std::string("auth-tokens.hold"), (root / "auth-tokens.hold").string(), (data / "sub" / "a.hold").string(),
             (data / "sub" / ".." / ".." / "a.hold").string(), (data / "link.hold").string(), data.string() + "/" })
        EXPECT_EQ(app->call("plugin:vault|initialize", { { "snapshotPath", path } }),
            fail("Vault snapshot path " + path + " is not allowed: snapshots lie directly in the application data directory"))
            << path;
    // What counts is the resolved folder: sub/.. leads back to the data directory, so this
    // spelling is accepted.
    EXPECT_EQ(app->call("plugin:vault|initialize", { { "snapshotPath", (data / "sub" / ".." / "ok.hold").string() } }), Json(nullptr));
}

TEST_F(VaultPlugin, writing_records_and_procedures_are_refused)
{
    start();
    EXPECT_EQ(call("initialize"), Json(nullptr));
    // The refusal names the command and does not look at the arguments, and no snapshot file
    // appears.
    for (auto command : { "save_secret", "save_store_record", "execute_procedure" })
        EXPECT_EQ(call(command, { { "client", "c" }, { "key", "k" }, { "value", "dg==" } }),
            fail(std::string("The vault only reads and removes stored records: ") + command + " is not supported"));
    EXPECT_FALSE(fs::exists(snapshot));
}

}  // namespace
}  // namespace pelmora::plugins::vault
