/*
 * Turns a folder of JSON permission manifests and one capability into the record of allowed and
 * denied commands that the shell consults. load_manifests parses a file, applies the build
 * settings to the whole document and hands the result to read_manifest, so later steps see neither
 * variables nor profile items. resolve then takes the grants in order, lets expand flatten sets
 * into single permissions, and writes command entries and scopes into the Authority. Nothing is
 * kept between calls; the flattened list merely points into the caller's Manifests. Failures
 * travel back as Result values, and the first one ends the work.
 */
#include "resolve.hpp"

#include <algorithm>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "core/json_decode.hpp"

namespace pelmora::manifest {
namespace {

// Scans left to right and copies the text between variables unchanged. With HOST set to "h",
// "a-${HOST}/x" has start 2 and end 8, so the name is the 4 characters from 4; out becomes "a-h",
// at becomes 9, and the tail "/x" is added on return. A "$" without "{" is plain text.
Result<std::string> substitute(const std::string& text, const Settings& settings)
{
    std::string out;
    std::size_t at = 0;
    while (true) {
        auto start = text.find("${", at);
        if (start == std::string::npos)
            break;
        auto end = text.find('}', start);
        if (end == std::string::npos)
            return fail(fmt::format("unterminated variable in \"{}\"", text));
        auto name = text.substr(start + 2, end - start - 2);
        auto value = settings.variables.find(name);
        // Doubled braces in the format string print as one, so a missing NOPE is reported as
        // "${NOPE}".
        if (value == settings.variables.end())
            return fail(fmt::format("unknown build setting ${{{}}}", name));
        out += text.substr(at, start - at);
        out += value->second;
        // Continues behind the closing brace of the source text, so an inserted value is not
        // searched again: a "${" inside a setting's value stays as it is and cannot cause endless
        // replacement.
        at = end + 1;
    }
    return out + text.substr(at);
}

// The exact size matters: an object with a third key beside "profile" and "value" counts as
// ordinary data and is kept in all profiles, as is one whose "profile" is not a string.
bool is_profile_item(const Json& item)
{
    return item.is_object() && item.size() == 2 && item.contains("profile") && item.contains("value") && item["profile"].is_string();
}

// An absent key gives an empty list, while a present key of the wrong type is an error, null
// included. Callers that must tell "absent" from "empty" have to test for the key themselves, as
// read_manifest does for "default".
Result<std::vector<std::string>> string_list(const Json& source, std::string_view key)
{
    std::vector<std::string> out;
    auto it = source.find(key);
    if (it == source.end())
        return out;
    if (!it->is_array())
        return fail(fmt::format("\"{}\" must be a list", key));
    for (const auto& item : *it) {
        if (!item.is_string())
            return fail(fmt::format("\"{}\" must hold strings", key));
        out.push_back(item.get<std::string>());
    }
    return out;
}

// More lenient than string_list: a missing key and a value that is not a list both give an empty
// result without an error, and the items' types are left to the caller.
std::vector<Json> json_list(const Json& source, std::string_view key)
{
    auto it = source.find(key);
    if (it == source.end() || !it->is_array())
        return {};
    return std::vector<Json>(it->begin(), it->end());
}

std::string hyphenated(std::string name)
{
    for (auto& c : name) {
        if (c == '_')
            c = '-';
    }
    return name;
}

// "core:app:default" names the manifest "core:app"; a bare identifier the application's own.
std::pair<std::string, std::string> split_identifier(const std::string& identifier)
{
    // Searches from the end because manifest names may contain colons themselves; splitting
    // "core:app:default" at the first one would look for a manifest "core" with the entry
    // "app:default".
    auto colon = identifier.rfind(':');
    if (colon == std::string::npos)
        return { std::string(kAppManifest), identifier };
    return { identifier.substr(0, colon), identifier.substr(colon + 1) };
}

// One permission reached from a grant. The owner's name travels along because Permission does not
// store it and command keys need it. The pointer refers into the Manifests map given to expand, so
// that map must outlive the list and stay unchanged meanwhile.
struct Expanded {
    std::string manifest;
    const Permission* permission;
};

// Walks depth first and appends permissions in member order; that order later decides the order of
// entries and scope numbers. A permission reached by two paths is appended twice. On failure, out
// and visiting keep their partial contents, so the caller must discard both.
Result<void> expand(
    const Manifests& manifests, const std::string& manifest_name, const std::string& identifier, std::vector<Expanded>& out, std::set<std::string>& visiting)
{
    auto manifest = manifests.find(manifest_name);
    if (manifest == manifests.end())
        return fail(fmt::format("unknown permission manifest \"{}\"", manifest_name));
    auto qualified = manifest_name + ":" + identifier;
    // visiting holds the sets on the current path, not everything seen so far. With a listing b
    // and b listing a, the path grows to "loop:a", "loop:b", and the second insert of "loop:a"
    // fails, which ends the recursion.
    if (!visiting.insert(qualified).second)
        return fail(fmt::format("permission set \"{}\" contains itself", qualified));

    // Stays null for a single permission, which has no members to follow. Lookup goes from
    // permissions to sets to the default set, so an entry literally named "default" takes
    // precedence over default_set.
    const std::vector<std::string>* members = nullptr;
    if (auto permission = manifest->second.permissions.find(identifier); permission != manifest->second.permissions.end()) {
        out.push_back({ manifest_name, &permission->second });
    } else if (auto set = manifest->second.sets.find(identifier); set != manifest->second.sets.end()) {
        members = &set->second;
    } else if (identifier == "default" && manifest->second.default_set) {
        members = &*manifest->second.default_set;
    } else {
        return fail(fmt::format("unknown permission \"{}\"", qualified));
    }
    if (members) {
        for (const auto& member : *members) {
            // Members name their own manifest's entries, or another manifest's as "<name>:<id>".
            auto [target, id] = member.find(':') == std::string::npos ? std::pair { manifest_name, member } : split_identifier(member);
            if (auto done = expand(manifests, target, id, out, visiting); !done)
                return done;
        }
    }
    // Leaving the path again lets sibling sets share a member. Without this erase, the second
    // mention of the same permission would be reported as a set containing itself.
    visiting.erase(qualified);
    return {};
}

}  // namespace

// Rebuilds the document recursively and leaves the source untouched. Variables are replaced in
// string values but not in object keys, and profile items are recognised just as direct elements
// of a list; elsewhere such an object is kept with its strings substituted.
Result<Json> apply_settings(const Json& source, const Settings& settings)
{
    if (source.is_string()) {
        auto text = substitute(source.get<std::string>(), settings);
        if (!text)
            return fail(text.error());
        return Json(*text);
    }
    if (source.is_array()) {
        Json out = Json::array();
        for (const auto& item : source) {
            if (is_profile_item(item)) {
                // Skipped before the recursion, so an unknown variable inside another profile's
                // value does not fail this build.
                if (item["profile"].get<std::string>() != settings.profile)
                    continue;
                auto value = apply_settings(item["value"], settings);
                if (!value)
                    return value;
                // The value becomes one element: if it is itself a list, it stays nested and is
                // not merged into the surrounding list.
                out.push_back(std::move(*value));
                continue;
            }
            auto value = apply_settings(item, settings);
            if (!value)
                return value;
            out.push_back(std::move(*value));
        }
        return out;
    }
    if (source.is_object()) {
        Json out = Json::object();
        for (const auto& [key, item] : source.items()) {
            auto value = apply_settings(item, settings);
            if (!value)
                return value;
            out[key] = std::move(*value);
        }
        return out;
    }
    return source;
}

// The order of the sections matters: generated permissions come first so that written ones can
// replace them, and sets are read once all permission ids are known. Members of sets are not
// looked up here; a wrong name shows when resolve expands it.
Result<Manifest> read_manifest(const Json& source)
{
    if (!source.is_object())
        return fail("a permission manifest must be an object");
    Manifest manifest;
    auto commands = string_list(source, "commands");
    if (!commands)
        return fail(commands.error());
    for (const auto& command : *commands) {
        // Just the permission's id is hyphenated: "trim_video" gives "allow-trim-video" and
        // "deny-trim-video", while the stored command keeps its underscore, since that spelling
        // goes into the command key.
        manifest.permissions["allow-" + hyphenated(command)].allow = { command };
        manifest.permissions["deny-" + hyphenated(command)].deny = { command };
    }
    if (auto permissions = source.find("permissions"); permissions != source.end()) {
        for (const auto& [id, body] : permissions->items()) {
            if (!body.is_object())
                return fail(fmt::format("permission \"{}\" must be an object", id));
            Permission permission;
            auto allow = string_list(body, "allow");
            auto deny = string_list(body, "deny");
            auto platforms = string_list(body, "platforms");
            if (!allow || !deny || !platforms)
                return fail(fmt::format("permission \"{}\": malformed command or platform list", id));
            permission.allow = std::move(*allow);
            permission.deny = std::move(*deny);
            permission.platforms = std::move(*platforms);
            if (auto scope = body.find("scope"); scope != body.end()) {
                permission.scope_allow = json_list(*scope, "allow");
                permission.scope_deny = json_list(*scope, "deny");
            }
            // Assigns the whole permission, so an id equal to a generated one loses the generated
            // command unless its body lists it again.
            manifest.permissions[id] = std::move(permission);
        }
    }
    if (auto sets = source.find("sets"); sets != source.end()) {
        for (const auto& [id, members] : sets->items()) {
            // string_list reads from an object by key, so the bare member list is wrapped under a
            // throwaway key to reuse its checks.
            auto list = string_list(Json { { "m", members } }, "m");
            if (!list)
                return fail(fmt::format("set \"{}\" must list identifiers", id));
            // Also catches a clash with a generated id such as "allow-x". expand looks at
            // permissions first, so a set of the same name could not be reached.
            if (manifest.permissions.count(id))
                return fail(fmt::format("\"{}\" is both a permission and a set", id));
            manifest.sets[id] = std::move(*list);
        }
    }
    // Presence is tested apart from the contents: without a default set, "<manifest>:default" is
    // normally an unknown permission, whereas an empty one resolves to nothing without an error.
    if (source.contains("default")) {
        auto members = string_list(source, "default");
        if (!members)
            return fail(members.error());
        manifest.default_set = std::move(*members);
    }
    return manifest;
}

Result<Manifests> load_manifests(const std::filesystem::path& folder, const Settings& settings)
{
    Manifests manifests;
    std::error_code ec;
    // If the folder cannot be opened, the iterator starts at its end and ec is set, so the body is
    // skipped and the check behind the loop reports the failure. Subfolders are not entered.
    for (const auto& file : std::filesystem::directory_iterator(folder, ec)) {
        if (file.path().extension() != ".json")
            continue;
        std::ifstream in(file.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto source = json_decode::parse_strict(text);
        if (!source)
            return fail(fmt::format("{}: {}", file.path().string(), source.error()));
        // Must come before read_manifest, which would otherwise meet profile items as objects in
        // lists that may hold strings alone.
        auto applied = apply_settings(*source, settings);
        if (!applied)
            return fail(fmt::format("{}: {}", file.path().string(), applied.error()));
        auto manifest = read_manifest(*applied);
        if (!manifest)
            return fail(fmt::format("{}: {}", file.path().string(), manifest.error()));
        // File names cannot hold ":" (make refuses them): "core.app.json" holds the manifest "core:app".
        auto name = file.path().stem().string();
        std::replace(name.begin(), name.end(), '.', ':');
        manifests[name] = std::move(*manifest);
    }
    if (ec)
        return fail(fmt::format("{}: {}", folder.string(), ec.message()));
    return manifests;
}

std::string plugin_of(std::string_view manifest)
{
    // Searching backwards from position 0 can match just at the start, which makes this a prefix
    // test; 5 is the length of "core:".
    if (manifest.rfind("core:", 0) == 0)
        return std::string(manifest.substr(5));
    return std::string(manifest);
}

std::string command_key(std::string_view manifest, std::string_view command)
{
    if (manifest == kAppManifest)
        return std::string(command);
    return fmt::format("plugin:{}|{}", plugin_of(manifest), command);
}

Result<Capability> read_capability(const Json& source)
{
    Capability capability;
    auto windows = string_list(source, "windows");
    // A missing "windows" arrives as an empty list and is refused like a malformed one. Missing
    // "permissions", in contrast, give a capability without grants.
    if (!windows || windows->empty())
        return fail("a capability must name its windows");
    capability.windows = std::move(*windows);
    for (const auto& item : json_list(source, "permissions")) {
        if (item.is_string()) {
            capability.grants.push_back({ item.get<std::string>(), {}, {} });
        } else if (item.is_object() && item.contains("identifier") && item["identifier"].is_string()) {
            capability.grants.push_back({ item["identifier"].get<std::string>(), json_list(item, "allow"), json_list(item, "deny") });
        } else {
            return fail(fmt::format("malformed grant {}", item.dump()));
        }
    }
    return capability;
}

Result<shell::Authority> resolve(const Manifests& manifests, const Capability& capability, std::string_view platform)
{
    shell::Authority authority;
    // Counts on across all grants, so a scope number identifies one record within the whole
    // Authority.
    std::uint32_t next_scope = 1;

    for (const auto& grant : capability.grants) {
        auto [manifest_name, identifier] = split_identifier(grant.identifier);
        std::vector<Expanded> expanded;
        std::set<std::string> visiting;
        if (auto done = expand(manifests, manifest_name, identifier, expanded, visiting); !done)
            return fail(done.error());

        for (const auto& [owner, permission] : expanded) {
            // A permission for other platforms is left out entirely, its scope entries included.
            if (!permission->platforms.empty()
                && std::find(permission->platforms.begin(), permission->platforms.end(), platform) == permission->platforms.end())
                continue;

            // Merged into a fresh copy, the permission's entries before the grant's, because the
            // manifests are shared and must not change. A grant on a set adds its own entries to
            // each permission the set expands to.
            shell::Scope scope;
            scope.allow = permission->scope_allow;
            scope.allow.insert(scope.allow.end(), grant.allow.begin(), grant.allow.end());
            scope.deny = permission->scope_deny;
            scope.deny.insert(scope.deny.end(), grant.deny.begin(), grant.deny.end());
            const bool scoped = !scope.allow.empty() || !scope.deny.empty();

            if (permission->allow.empty() && permission->deny.empty()) {
                if (scoped) {
                    auto& global = authority.global_scopes[plugin_of(owner)];
                    global.allow.insert(global.allow.end(), scope.allow.begin(), scope.allow.end());
                    global.deny.insert(global.deny.end(), scope.deny.begin(), scope.deny.end());
                }
                continue;
            }

            // The owner is captured by name: a structured binding in a capture list is newer than
            // some of the tools that read this file.
            auto add = [&, &owner = owner](auto& map, const std::vector<std::string>& commands) {
                for (const auto& command : commands) {
                    std::optional<std::uint32_t> reference;
                    if (scoped) {
                        // Numbers go to commands, not to permissions: the first scoped permission
                        // with two allowed commands and one denied uses 1, 2 and 3, with three
                        // equal copies of the scope. Unscoped commands keep an empty reference.
                        reference = next_scope++;
                        authority.command_scopes[*reference] = scope;
                    }
                    // Appends, so a command named by several grants collects several entries
                    // instead of keeping the last one.
                    map[command_key(owner, command)].push_back(shell::CommandEntry { true, {}, capability.windows, {}, reference });
                }
            };
            add(authority.allowed, permission->allow);
            add(authority.denied, permission->deny);
        }
    }
    return authority;
}

// Empty command, scope and platform lists are left out, but "sets" is written even when empty, and
// a default set that exists but has no members still appears. Generated permissions are included,
// since read_manifest stored them like the others.
Json manifests_json(const Manifests& manifests)
{
    Json out = Json::object();
    for (const auto& [name, manifest] : manifests) {
        Json permissions = Json::object();
        for (const auto& [id, permission] : manifest.permissions) {
            Json body = Json::object();
            if (!permission.allow.empty())
                body["allow"] = permission.allow;
            if (!permission.deny.empty())
                body["deny"] = permission.deny;
            if (!permission.scope_allow.empty() || !permission.scope_deny.empty())
                body["scope"] = Json { { "allow", permission.scope_allow }, { "deny", permission.scope_deny } };
            if (!permission.platforms.empty())
                body["platforms"] = permission.platforms;
            permissions[id] = std::move(body);
        }
        Json entry = { { "permissions", std::move(permissions) }, { "sets", manifest.sets } };
        if (manifest.default_set)
            entry["default"] = *manifest.default_set;
        out[name] = std::move(entry);
    }
    return out;
}

}  // namespace pelmora::manifest
