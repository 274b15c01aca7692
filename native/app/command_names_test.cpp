/*
 * Compares names from three places: the command tables of the builder and its plug-ins, the grants
 * and permission manifests of the generated context, and two TypeScript files read from the source
 * tree. Each test builds its own Names and asks it whether a key from another side is handled or
 * excused by a list in command_names.hpp. The TypeScript files are searched as text and not
 * parsed, so those checks depend on how the interfaces are laid out.
 */
#include "app/command_names.hpp"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "app/app_context.hpp"
#include "app/builder.hpp"
#include "app/setup.hpp"
#include "auth/sign_in_servers.hpp"
#include "plugins/deep_link/plugin.hpp"
#include "plugins/vault/plugin.hpp"
#include "upload/errors.hpp"
#include "shell/testing/no_assets.hpp"
#include "shell/testing/temp_folder.hpp"

using namespace pelmora;

namespace {

bool listed(const auto& list, std::string_view name) { return std::find(list.begin(), list.end(), name) != list.end(); }

// "plugin:<plug-in>|<command>" keys and bare own command names, as the capability grants them.
struct Names {
    // Own commands under their bare names together with plug-in commands under their full keys, so
    // one lookup serves both kinds.
    std::set<std::string> handled;
    // The bare names alone, since the page's Commands interface is held against these and not
    // against plug-in commands.
    std::set<std::string> own;

    Names()
    {
        auto builder = app::make_builder();
        for (const auto& name : builder.commands().names()) {
            handled.insert(name);
            own.insert(name);
        }
        auto plugins = builder.plugins();
        // The start-up hook adds the vault.
        auto folder = shell::fakes::fresh_folder("command-names-");
        // Only the command names of this plug-in are read later, so its folder can be removed at
        // once.
        plugins.push_back(plugins::vault::plugin(folder / "salt.txt", "test password").value());
        std::filesystem::remove_all(folder);
        for (const auto& plugin : plugins) {
            for (const auto& command : plugin.commands.names())
                handled.insert("plugin:" + plugin.name + "|" + command);
        }
    }

    // Handled, or named by one of the explicit lists.
    bool known(const std::string& key) const
    {
        if (handled.count(key) || listed(app::kLaterCommands, key) || listed(app::kUnservedCoreCommands, key))
            return true;
        // "plugin:menu|popup" is cut after the bar to "plugin:menu|", which is listed and so
        // covers it. "plugin:app|version" becomes "plugin:app|", which is not listed: of that
        // plug-in the list excuses only the two commands spelled out in full.
        return key.find('|') != std::string::npos && listed(app::kUnservedCoreCommands, key.substr(0, key.find('|') + 1));
    }
};

// A file that cannot be opened gives an empty text, so it shows up in the tests as missing names
// and not as a read error.
std::string source_file(const std::string& relative)
{
    std::ifstream in(std::string(PELMORA_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The member names of one TypeScript interface: `  name: ...` or `  'name': ...`.
std::set<std::string> interface_members(const std::string& source, const std::string& interface_name)
{
    std::set<std::string> members;
    // The brace is part of the search text, so an interface whose name merely begins with the
    // wanted one does not match.
    auto start = source.find("export interface " + interface_name + " {");
    if (start == std::string::npos)
        return members;
    // The first closing brace at the start of a line ends the interface; those of nested types are
    // indented and are passed over.
    auto end = source.find("\n}", start);
    std::regex member(R"(\n  '?([A-Za-z0-9_:/-]+)'?\??: )");
    // A named copy, because the regex iterators point into it for the whole loop.
    auto body = source.substr(start, end - start);
    for (std::sregex_iterator it(body.begin(), body.end(), member), last; it != last; ++it)
        members.insert((*it)[1]);
    return members;
}

}  // namespace

TEST(CommandNames, every_granted_command_has_a_handler_or_is_listed_as_later_work)
{
    Names names;
    auto context = app::build_app_context(std::make_shared<shell::fakes::NoAssets>());
    for (const auto& [key, entries] : context.authority.allowed)
        EXPECT_TRUE(names.known(key)) << key << " is granted but has no handler";
    // Runs no check while kLaterCommands is empty. A name added there must be granted and must not
    // have a handler yet, so an entry that has become stale fails here.
    for (auto later : app::kLaterCommands) {
        EXPECT_FALSE(names.handled.count(std::string(later))) << later << " has a handler now: remove it from kLaterCommands";
        EXPECT_TRUE(context.authority.allowed.count(std::string(later))) << later;
    }
}

TEST(CommandNames, the_permission_manifests_name_only_commands_that_exist)
{
    Names names;
    auto context = app::build_app_context(std::make_shared<shell::fakes::NoAssets>());
    // For the manifest "core:window" a command "close" is looked up as "plugin:window|close",
    // which the list entry "plugin:window|" covers.
    for (const auto& [manifest, body] : context.permission_manifests.items()) {
        // "core:window" is the manifest of the core plug-in "window"; "__app-acl__" holds own commands.
        auto plugin = manifest.rfind("core:", 0) == 0 ? manifest.substr(5) : manifest;
        for (const auto& [id, permission] : body["permissions"].items()) {
            for (const auto& list : { "allow", "deny" }) {
                // A permission that lacks one of the two lists counts as having an empty one.
                for (const auto& command : permission.value(list, Json::array())) {
                    const auto& name = command.get_ref<const std::string&>();
                    // The application's own manifest also holds the commands of its own plug-in.
                    bool exists = manifest == "__app-acl__" ? names.known(name) || names.known("plugin:orientation|" + name)
                                                            : names.known("plugin:" + plugin + "|" + name);
                    EXPECT_TRUE(exists) << manifest << " names " << name << ", which does not exist";
                }
            }
        }
    }
}

TEST(CommandNames, the_web_door_types_every_own_command_and_every_event)
{
    Names names;
    auto commands = interface_members(source_file("web/src/lib/native/commands.ts"), "Commands");
    // The two loops check both directions: a native command that the page does not type, and a
    // typed name without a native command.
    for (const auto& name : names.own)
        EXPECT_TRUE(commands.count(name)) << name << " is not typed in web/src/lib/native/commands.ts";
    for (const auto& name : commands)
        EXPECT_TRUE(names.own.count(name) || listed(app::kLaterCommands, name)) << name << " is typed but no native command";

    for (std::string_view emitted : { std::string_view(app::kDeepLinkEvent), std::string_view(plugins::deep_link::kNewUrlEvent), upload::kUploadProgressEvent,
             std::string_view(auth::kGoogleCodeEvent), std::string_view(auth::kGoogleTokenEvent), std::string_view(auth::kAppleTokenEvent) })
        EXPECT_TRUE(listed(app::kNativeEvents, emitted)) << emitted;
    auto events = interface_members(source_file("web/src/lib/native/events.ts"), "NativeEvents");
    // Equality of the sets finds an event that is typed but not listed as well as one that is
    // listed but not typed.
    EXPECT_EQ(events, (std::set<std::string>(app::kNativeEvents.begin(), app::kNativeEvents.end())));
}
