/*
 * Holds the application context from app::build_app_context to values written out by hand: window
 * and package settings, content security policy, plugin settings, and the commands and scopes the
 * page may use. The tests read one shared, constant context, so they can run in any order. Some
 * look straight into its authority table, while others pass that table to resolve_access as a
 * caller from the main window, to see what a command is given or how it is refused. A development
 * build expects extra addresses and paths, so the expected values branch on the profile.
 */
#include "app/app_context.hpp"

#include <set>

#include <gtest/gtest.h>

#include "shell/testing/no_assets.hpp"

using namespace pelmora;
using namespace pelmora::shell;
using fakes::NoAssets;

namespace {

const AppContext& context()
{
    // A function-local static is built at the first call and then reused, so the tests share one
    // build. It is const because a change made by one test would reach the others.
    static const AppContext context = app::build_app_context(std::make_shared<NoAssets>());
    return context;
}

#if PELMORA_PROFILE_development
// An undefined macro counts as 0 in #if, so a build without this one takes the branch below. The
// generator sets context.development from its own profile argument, and the two must agree for
// these tests to pass.
constexpr bool kDevelopment = true;
#else
constexpr bool kDevelopment = false;
#endif

const std::string kBlob = PELMORA_TEST_HOST_BLOB;
const std::string kSite = PELMORA_TEST_SITE_BASE;

// The inner pair becomes a key and its value, so path("$APPDATA") is the object {"path":
// "$APPDATA"}, not a list of two strings.
Json path(const char* p) { return Json { { "path", p } }; }
Json url(const std::string& u) { return Json { { "url", u } }; }

}  // namespace

TEST(AppContext, configuration_and_window)
{
    const auto& config = context().config;
    EXPECT_EQ(config.product_name, "Pelmora");
    EXPECT_EQ(config.version, "1.4.2");
    // ASSERT stops the test here when the count differs, because windows[0] below would be out of
    // range on an empty list.
    ASSERT_EQ(config.windows.size(), 1u);
    const auto& main = config.windows[0];
    EXPECT_EQ(main.label, "main");
    EXPECT_EQ(main.url, "index.html");
    EXPECT_EQ(main.title, "Pelmora");
    EXPECT_EQ(std::pair(main.width, main.height), std::pair(1024, 768));
    EXPECT_EQ(std::pair(main.min_width, main.min_height), std::pair(320, 400));
    EXPECT_TRUE(main.resizable && main.visible && main.decorations);

    EXPECT_EQ(context().package.name, "Pelmora");
    EXPECT_EQ(context().package.version, "1.4.2");
    EXPECT_EQ(context().package.authors, "Tandivo");
    EXPECT_EQ(context().package.description.size(), 32u);
    EXPECT_EQ(context().icon.width, 32);
    // 32 x 32 pixels at 4 bytes each make 4096 bytes, the same size the generator demands of the
    // icon file.
    EXPECT_EQ(context().icon.rgba.size(), 4096u);
    EXPECT_EQ(context().development, kDevelopment);
}

TEST(AppContext, content_security_policy_is_exact)
{
    const std::string api = std::string("https://") + PELMORA_TEST_HOST_API;
    const std::string hub = std::string(PELMORA_TEST_HOST_HUB);
    const std::string hub_dev = std::string(PELMORA_TEST_HOST_HUB_DEV);
    std::string connect = "connect-src 'self' ipc: http://ipc.localhost blob: asset: https://asset.localhost http://asset.localhost " + api + " https://"
        + kBlob + " https://" + PELMORA_TEST_HOST_GOOGLE + " https://" + PELMORA_TEST_HOST_APPLE + " https://" + hub + " wss://" + hub;
    // Added while connect-src is still the end of the string. Once it is joined into the policy, a
    // further source would land in another directive.
    if (kDevelopment)
        connect += " https://" + hub_dev + " wss://" + hub_dev + " http://127.0.0.1:7071 ws://127.0.0.1:7071";
    // The stand-in serves pictures and shared videos at signed addresses on its own origin.
    const std::string img_dev = kDevelopment ? " http://127.0.0.1:7071" : "";
    const std::string media_dev = img_dev;
    // Compared as one string, so the order of directives and sources, the single spaces and the
    // closing ";" all count. Outside development img_dev is empty and "images/" is followed
    // directly by "; ".
    const std::string expected = "default-src 'self' ipc: http://ipc.localhost asset:; "
                                 "img-src 'self' asset: http://asset.localhost blob: data: https://"
        + kBlob + " " + kSite + "/feeds/blog/images/" + img_dev
        + "; "
          "style-src 'self' 'unsafe-inline'; style-src-attr 'unsafe-inline'; style-src-elem 'self' 'unsafe-inline'; "
        + connect + "; object-src 'self' blob:; media-src 'self' asset: http://asset.localhost blob: data: https://" + kBlob + media_dev
        + "; frame-src 'self' blob:;";
    EXPECT_EQ(context().config.csp, expected);
    // Without script-src or script-src-elem, browsers apply default-src to scripts, which here
    // names 'self' but not 'unsafe-inline'.
    EXPECT_EQ(context().config.csp.find("script-src"), std::string::npos);
}

TEST(AppContext, asset_scope_and_plugin_settings)
{
    // Vectors compare element by element, so the order must match the manifest's, with the
    // development entry last.
    std::vector<std::string> scope = { "$APPDATA/**", "$APPDATA/*", "$APPDATA/", "$APPDATA" };
    if (kDevelopment)
        scope.push_back("*/**");
    EXPECT_TRUE(context().config.asset_protocol_enabled);
    EXPECT_EQ(context().config.asset_scope, scope);

    const auto& plugins = context().config.plugins;
    // The braces stand for a list holding one object, [{"schemes": ["pelmora"]}].
    EXPECT_EQ(plugins["deep-link"]["desktop"], (Json::array({ { { "schemes", { "pelmora" } } } })));
    EXPECT_EQ(plugins["deep-link"]["mobile"].size(), 3u);
    EXPECT_EQ(plugins["updater"]["active"], true);
    // Braces around a single string make a Json list of one, so the endpoints must be a list and
    // not a bare string.
    EXPECT_EQ(plugins["updater"]["endpoints"], (Json { kSite + "/updates/latest.json" }));
    EXPECT_EQ(plugins["updater"]["pubkey"].get<std::string>().size(), 152u);
}

TEST(AppContext, the_own_commands_granted_are_exactly_the_twenty)
{
    std::set<std::string> own;
    for (const auto& [key, entries] : context().authority.allowed) {
        // rfind with position 0 tries only the start of the key, which makes it a prefix test.
        if (key.rfind("plugin:", 0) != 0)
            own.insert(key);
    }
    EXPECT_EQ(own,
        (std::set<std::string> { "store_auth_tokens", "get_auth_token", "get_stored_auth_tokens", "refresh_auth_token", "start_auth_refresh_scheduler",
            "stop_auth_refresh_scheduler", "clear_auth_tokens", "native_api_request", "native_upload_analysis_video", "offline_db_transaction",
            "offline_db_set_aside", "extract_video_frames", "validate_video_frames", "trim_video", "transcode_video_for_compatibility", "encode_overlay_video",
            "save_pdf_to_downloads", "take_pending_native_crash", "start_apple_oauth_server", "start_google_oauth_server" }));
    // With no denied entries, a refusal by this table comes from a command's absence among the
    // allowed ones.
    EXPECT_TRUE(context().authority.denied.empty());
}

TEST(AppContext, platform_only_and_unlisted_commands_are_refused)
{
    // The caller carries the label that the granted entries name, so the refusals below are due to
    // the command and not to the window.
    Caller main { "main", "main", true, {} };
    for (const char* key : { "system_share_text", "system_share_file", "set_keep_screen_on", "set_video_fullscreen", "request_app_review", "get_fcm_token",
             "are_notifications_enabled", "request_notification_permission", "open_notification_settings", "set_notification_badge_count", "lock_landscape",
             "unlock_orientation", "plugin:orientation|lock_landscape", "plugin:orientation|unlock_orientation", "sign_in_with_apple",
             "start_ios_camera_recording", "plugin:window|close", "plugin:window|set_title", "plugin:log|log", "plugin:fs|watch", "plugin:fs|truncate",
             "plugin:fs|seek", "plugin:shell|execute", "plugin:shell|spawn", "plugin:shell|kill", "plugin:shell|stdin_write", "plugin:process|exit",
             "plugin:os|hostname" }) {
        auto access = resolve_access(context().authority, key, main);
        // ASSERT, because error() may be read only when access was refused. The first granted
        // command therefore ends the loop.
        ASSERT_FALSE(access) << key;
        EXPECT_EQ(access.error(), std::string("Command ") + key + " not allowed by ACL");
    }
}

TEST(AppContext, plugin_grants)
{
    std::map<std::string, std::set<std::string>> granted;
    for (const auto& [key, entries] : context().authority.allowed) {
        // "plugin:" has 7 characters. In "plugin:fs|read_file" the bar is at 9, so the plugin is
        // the 9 - 7 = 2 characters "fs" and the command starts at 10.
        if (key.rfind("plugin:", 0) == 0)
            granted[key.substr(7, key.find('|') - 7)].insert(key.substr(key.find('|') + 1));
        // Outside the if above, so the application's own commands are held to the main window too.
        for (const auto& entry : entries) {
            EXPECT_TRUE(entry.local);
            EXPECT_EQ(entry.windows, std::vector<std::string> { "main" });
            EXPECT_TRUE(entry.webviews.empty());
        }
    }
    using S = std::set<std::string>;
    EXPECT_EQ(granted["app"],
        (S { "version", "name", "shell_version", "identifier", "bundle_type", "register_listener", "remove_listener", "supports_multiple_windows" }));
    EXPECT_EQ(granted["event"], (S { "listen", "unlisten", "emit", "emit_to" }));
    EXPECT_EQ(granted["path"], (S { "resolve_directory", "resolve", "normalize", "join", "dirname", "extname", "basename", "is_absolute" }));
    EXPECT_EQ(granted["image"].size(), 5u);
    EXPECT_EQ(granted["menu"].size(), 22u);
    EXPECT_EQ(granted["resources"], (S { "close" }));
    EXPECT_EQ(granted["tray"].size(), 12u);
    EXPECT_EQ(granted["webview"], (S { "get_all_webviews", "webview_position", "webview_size", "internal_toggle_devtools" }));
    EXPECT_EQ(granted["window"].size(), 28u);
    EXPECT_EQ(granted["deep-link"], (S { "get_current" }));
    EXPECT_EQ(granted["dialog"], (S { "message", "open", "save" }));
    EXPECT_EQ(granted["fs"],
        (S { "copy_file", "create", "exists", "mkdir", "open", "read_dir", "read_file", "read_text_file", "read_text_file_lines", "read_text_file_lines_next",
            "remove", "rename", "stat", "write", "write_file", "write_text_file" }));
    EXPECT_EQ(granted["http"], (S { "fetch", "fetch_cancel", "fetch_send", "fetch_read_body", "fetch_cancel_body" }));
    EXPECT_EQ(granted["opener"], (S { "open_path", "open_url", "reveal_item_in_dir" }));
    EXPECT_EQ(granted["os"], (S { "arch", "exe_extension", "family", "locale", "os_type", "platform", "version" }));
    EXPECT_EQ(granted["process"], (S { "restart" }));
    EXPECT_EQ(granted["shell"], (S { "open" }));
    EXPECT_EQ(granted["sql"], (S { "load", "execute", "select", "close" }));
    EXPECT_EQ(granted["vault"],
        (S { "initialize", "create_client", "load_client", "save", "save_secret", "save_store_record", "get_store_record", "remove_store_record",
            "execute_procedure" }));
    EXPECT_EQ(granted["updater"], (S { "check", "download", "install", "download_and_install" }));
    // operator[] adds an empty set for a missing name, so the size is read last. The checks above
    // name twenty plugins, and a larger size means a grant to one they do not name.
    EXPECT_EQ(granted.size(), 20u);
}

TEST(AppContext, scopes)
{
    Caller main { "main", "main", true, {} };
    // Built in the order the resolved scope must have, which is why the development entries sit
    // between the others: five addresses normally, ten in development.
    std::vector<Json> urls = { url(kSite + "/feeds/blog/*.json"), url(std::string("https://") + PELMORA_TEST_HOST_API + "/**") };
    if (kDevelopment)
        urls.push_back(url(std::string("https://") + PELMORA_TEST_HOST_API_DEV + "/**"));
    urls.push_back(url("https://" + kBlob + "/**"));
    if (kDevelopment) {
        urls.push_back(url(std::string("https://") + PELMORA_TEST_HOST_HUB_DEV + "/**"));
        urls.push_back(url("http://localhost:7071/**"));
        urls.push_back(url("http://127.0.0.1:10000/**"));
    }
    urls.push_back(url(std::string("https://") + PELMORA_TEST_HOST_GOOGLE + "/**"));
    urls.push_back(url(std::string("https://") + PELMORA_TEST_HOST_APPLE + "/**"));
    if (kDevelopment)
        urls.push_back(url("http://127.0.0.1:7071/**"));
    for (const char* command : { "fetch", "fetch_cancel", "fetch_send", "fetch_read_body", "fetch_cancel_body" }) {
        auto access = resolve_access(context().authority, std::string("plugin:http|") + command, main).value();
        EXPECT_EQ(access.command_scope.allow, urls) << command;
        EXPECT_TRUE(access.command_scope.deny.empty());
    }

    auto open_path = resolve_access(context().authority, "plugin:opener|open_path", main).value();
    EXPECT_EQ(open_path.command_scope.allow, std::vector<Json> { path("$APPDATA/horse-documents/**") });
    // These patterns come from the plugin's global scope, while the folder above belongs to
    // open_path alone. reveal_item_in_dir has no allow entries of its own.
    EXPECT_EQ(open_path.global_scope.allow, (std::vector<Json> { url("mailto:*"), url("tel:*"), url("http://*"), url("https://*") }));
    EXPECT_TRUE(resolve_access(context().authority, "plugin:opener|reveal_item_in_dir", main).value().command_scope.allow.empty());

    std::vector<Json> fs = { path("$APPCONFIG"), path("$APPDATA"), path("$APPLOCALDATA"), path("$APPCACHE"), path("$APPLOG"), path("$APPCONFIG"),
        path("$APPCONFIG/**"), path("$APPDATA"), path("$APPDATA/**"), path("$APPLOCALDATA"), path("$APPLOCALDATA/**"), path("$APPCACHE"), path("$APPCACHE/**"),
        path("$APPLOG"), path("$APPLOG/**"), "$APPDATA/**", "$APPDATA/*", "$APPDATA/", "$APPDATA", "$HOME/Downloads/**", "$DOWNLOAD/**" };
    if (kDevelopment)
        fs.push_back("*/**");
    auto read = resolve_access(context().authority, "plugin:fs|read_file", main).value();
    EXPECT_EQ(read.global_scope.allow, fs);
    EXPECT_TRUE(read.global_scope.deny.empty());
    // read_file has no paths of its own, so the paths it is given come from the global scope
    // checked above.
    EXPECT_TRUE(read.command_scope.allow.empty());
}
