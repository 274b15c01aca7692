/*
 * Checks the path from manifest source to resolved authority, mostly against the project's real
 * permission folder, so editing those manifests can change the expected lists and counts here. The
 * folder is loaded once and shared; grant resolves grants for a window "main", and keys reduces
 * the result to its allowed command names. Settings, cycles and name clashes are tested with small
 * inline documents instead.
 */
#include "resolve.hpp"

#include <gtest/gtest.h>

using namespace pelmora;
using namespace pelmora::manifest;

namespace {

// Gives a variable NAME the value "NAME.test", which makes a substitution easy to recognise. A
// variable that a manifest uses but this list lacks makes loading fail, so new ones must be added
// here too.
Settings test_settings(std::string profile = "development")
{
    Settings settings;
    settings.profile = std::move(profile);
    settings.platform = "linux";
    for (const char* name : { "IDENTIFIER", "SITE_BASE_URL", "SITE_HOST", "HOST_API", "HOST_API_DEV", "HOST_BLOB", "HOST_HUB", "HOST_HUB_DEV",
             "HOST_GOOGLE_TOKEN", "HOST_APPLE_SIGNIN", "GOOGLE_PHONE_CLIENT_SCHEME", "UPDATER_PUBKEY" })
        settings.variables[name] = std::string(name) + ".test";
    return settings;
}

const Manifests& real_manifests()
{
    // Loaded on first use and then shared by the tests as a constant; a test that needs a changed
    // manifest works on a copy.
    static const Manifests manifests = load_manifests(std::string(PELMORA_MANIFEST_DIR) + "/permissions", test_settings()).value();
    return manifests;
}

// Takes the value straight out of the result, so it suits grants that are expected to resolve; the
// failure tests call resolve directly.
shell::Authority grant(std::initializer_list<Grant> grants, std::string_view platform = "linux")
{
    return resolve(real_manifests(), Capability { { "main" }, grants }, platform).value();
}

// Denied commands are not included. The lists are compared in order, so the expected names are
// written alphabetically.
std::vector<std::string> keys(const shell::Authority& authority)
{
    std::vector<std::string> out;
    for (const auto& [key, entries] : authority.allowed)
        out.push_back(key);
    return out;
}

}  // namespace

TEST(ManifestResolve, the_own_default_set_grants_only_the_orientation_commands)
{
    auto authority = grant({ { "__app-acl__:default" } });
    EXPECT_EQ(keys(authority), (std::vector<std::string> { "lock_landscape", "unlock_orientation" }));
    // A bare identifier names the application's own manifest.
    EXPECT_EQ(keys(grant({ { "default" } })), keys(authority));
}

TEST(ManifestResolve, own_permissions_grant_exactly_their_commands)
{
    EXPECT_EQ(keys(grant({ { "allow-auth-http-commands" } })),
        (std::vector<std::string> { "clear_auth_tokens", "get_auth_token", "get_stored_auth_tokens", "native_api_request", "native_upload_analysis_video",
            "refresh_auth_token", "start_auth_refresh_scheduler", "stop_auth_refresh_scheduler", "store_auth_tokens" }));
    EXPECT_EQ(keys(grant({ { "allow-trim-video" } })), (std::vector<std::string> { "transcode_video_for_compatibility", "trim_video" }));
}

TEST(ManifestResolve, no_permission_names_request_notification_permission)
{
    // Walks the loaded manifests rather than one grant, so the permissions generated from
    // "commands" are covered as well. A "deny-" permission may still name the command, as just the
    // allow lists are checked.
    for (const auto& [name, manifest] : real_manifests()) {
        for (const auto& [id, permission] : manifest.permissions) {
            for (const auto& command : permission.allow)
                EXPECT_NE(command, "request_notification_permission") << name << ":" << id;
        }
    }
}

TEST(ManifestResolve, the_fs_default_set_grants_unscoped_commands_and_fills_the_global_scope)
{
    auto authority = grant({ { "fs:default" } });
    EXPECT_EQ(keys(authority),
        (std::vector<std::string> {
            "plugin:fs|exists", "plugin:fs|mkdir", "plugin:fs|read_dir", "plugin:fs|read_file", "plugin:fs|read_text_file_lines_next" }));
    for (const auto& [key, entries] : authority.allowed) {
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].scope, std::nullopt);
    }
    EXPECT_TRUE(authority.denied.empty());
    const auto& global = authority.global_scopes.at("fs");
    EXPECT_TRUE(global.deny.empty());
    ASSERT_EQ(global.allow.size(), 15u);
    // The positions pin the order in which expansion appends scope entries; reordering the default
    // set's members can break these checks even when the entries stay the same.
    EXPECT_EQ(global.allow[0], (Json { { "path", "$APPCONFIG" } }));
    EXPECT_EQ(global.allow[4], (Json { { "path", "$APPLOG" } }));
    EXPECT_EQ(global.allow[6], (Json { { "path", "$APPCONFIG/**" } }));
    EXPECT_EQ(global.allow[14], (Json { { "path", "$APPLOG/**" } }));

    // The refusal limited to another platform applies there only.
    auto windows = grant({ { "fs:default" } }, "windows");
    EXPECT_EQ(windows.global_scopes.at("fs").deny.size(), 1u);
}

TEST(ManifestResolve, a_grant_with_scope_entries_gives_each_command_its_own_scope_record)
{
    std::vector<Json> urls = { Json { { "url", "https://a.test/**" } } };
    // The grant's URL list is merged into each permission the default set reaches, so the five
    // commands get equal scopes under five different numbers.
    auto authority = grant({ { "http:default", urls, {} } });
    ASSERT_EQ(authority.allowed.size(), 5u);
    std::set<std::uint32_t> references;
    for (const auto& [key, entries] : authority.allowed) {
        ASSERT_EQ(entries.size(), 1u);
        ASSERT_TRUE(entries[0].scope) << key;
        references.insert(*entries[0].scope);
        EXPECT_EQ(authority.command_scopes.at(*entries[0].scope).allow, urls);
    }
    EXPECT_EQ(references.size(), 5u);
    // A permission without commands would have sent the grant's URLs to the global scope, so an
    // empty map shows that none was reached on this platform.
    EXPECT_TRUE(authority.global_scopes.empty());
}

TEST(ManifestResolve, a_command_named_by_two_grants_has_two_identical_entries)
{
    auto authority = grant({ { "allow-offline-db-transaction" }, { "allow-offline-db-transaction" } });
    const auto& entries = authority.allowed.at("offline_db_transaction");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].windows, entries[1].windows);
    // Scope numbers are not reused, so equality here means that both entries have no scope at all;
    // scoped entries would carry different numbers.
    EXPECT_EQ(entries[0].scope, entries[1].scope);
}

TEST(ManifestResolve, the_core_umbrella_reaches_each_core_default)
{
    auto authority = grant({ { "core:default" } });
    std::map<std::string, int> per_plugin;
    // Cuts the plug-in's name out of the key: "plugin:" has 7 characters, and in
    // "plugin:window|title" the bar is at 13, which leaves 6 characters, "window". The keys name
    // the manifest that owns a permission, not the one that was granted.
    for (const auto& key : keys(authority))
        per_plugin[key.substr(7, key.find('|') - 7)]++;
    EXPECT_EQ(per_plugin,
        (std::map<std::string, int> { { "app", 8 }, { "event", 4 }, { "image", 5 }, { "menu", 22 }, { "path", 8 }, { "resources", 1 }, { "tray", 12 },
            { "webview", 4 }, { "window", 28 } }));
    EXPECT_TRUE(authority.allowed.count("plugin:window|internal_toggle_maximize"));
    EXPECT_FALSE(authority.allowed.count("plugin:window|close"));
}

TEST(ManifestResolve, settings_substitute_variables_and_filter_profile_items)
{
    Json source = { "a-${HOST_API}", Json { { "profile", "development" }, { "value", "dev" } }, Json { { "profile", "release" }, { "value", "rel" } } };
    // The item of the other profile disappears without leaving a null, so three source items
    // become two.
    EXPECT_EQ(apply_settings(source, test_settings()).value(), (Json { "a-HOST_API.test", "dev" }));
    EXPECT_EQ(apply_settings(source, test_settings("release")).value(), (Json { "a-HOST_API.test", "rel" }));
    EXPECT_EQ(apply_settings(Json("${NOPE}"), test_settings()).error(), "unknown build setting ${NOPE}");
}

TEST(ManifestResolve, unknown_names_and_cycles_fail_the_build)
{
    // A copy, because the "loop" manifest added below must not reach the shared instance.
    Manifests manifests = real_manifests();
    EXPECT_FALSE(resolve(manifests, Capability { { "main" }, { { "fs:allow-teleport" } } }, "linux"));
    EXPECT_FALSE(resolve(manifests, Capability { { "main" }, { { "nowhere:default" } } }, "linux"));
    // Reading accepts the cycle, since members are first followed during resolution; the failure
    // is expected from resolve in the next check.
    manifests["loop"] = read_manifest(Json { { "sets", { { "a", { "b" } }, { "b", { "a" } } } } }).value();
    EXPECT_FALSE(resolve(manifests, Capability { { "main" }, { { "loop:a" } } }, "linux"));
    // The command "x" generates the permission "allow-x", which the set of the same name then
    // collides with.
    EXPECT_FALSE(read_manifest(Json { { "commands", { "x" } }, { "sets", { { "allow-x", Json::array() } } } }));
}

// Covers the three forms of a manifest name: the application's own gives a bare key, a "core:"
// prefix is dropped, and any other name is used unchanged.
TEST(ManifestResolve, command_keys)
{
    EXPECT_EQ(command_key("__app-acl__", "trim_video"), "trim_video");
    EXPECT_EQ(command_key("core:window", "title"), "plugin:window|title");
    EXPECT_EQ(command_key("deep-link", "get_current"), "plugin:deep-link|get_current");
}
