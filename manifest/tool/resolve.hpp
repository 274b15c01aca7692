#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"
#include "core/result.hpp"
#include "shell/authority.hpp"

// Build-time reading of the permission manifests and resolution of a window's capability.
namespace pelmora::manifest {

struct Permission {
    std::vector<std::string> allow;  // command names of the manifest's owner
    std::vector<std::string> deny;
    std::vector<Json> scope_allow;
    std::vector<Json> scope_deny;
    std::vector<std::string> platforms;  // empty: every platform
};

struct Manifest {
    std::map<std::string, Permission> permissions;
    std::map<std::string, std::vector<std::string>> sets;
    std::optional<std::vector<std::string>> default_set;
};

using Manifests = std::map<std::string, Manifest>;

// The application's own commands belong to this manifest and are keyed by their bare names.
inline constexpr std::string_view kAppManifest = "__app-acl__";

// Build settings: "${NAME}" in any string is replaced by its value, and a list item of the form
// {"profile": P, "value": V} stands for V in profile P and for nothing in any other.
struct Settings {
    std::map<std::string, std::string> variables;
    std::string profile;
    std::string platform;  // "linux", "macos", "windows"
};

// Applies the build settings to a source document. An unknown variable is an error.
Result<Json> apply_settings(const Json& source, const Settings& settings);

// A manifest from its source form: {"commands": [...]} gives each command an "allow-" and a
// "deny-" permission (underscores written as hyphens); "permissions" adds or replaces permissions
// ({"allow": [...], "deny": [...], "scope": {"allow": [...], "deny": [...]}, "platforms": [...]});
// "sets" names permission sets; "default" is the default set's members.
Result<Manifest> read_manifest(const Json& source);

// Every "<name>.json" of a folder, by name ("." in a file name stands for ":").
Result<Manifests> load_manifests(const std::filesystem::path& folder, const Settings& settings);

// The key the shell checks a command under: bare for the application's own manifest,
// "plugin:<plug-in>|<command>" otherwise ("core:window" is the plug-in "window").
std::string command_key(std::string_view manifest, std::string_view command);
std::string plugin_of(std::string_view manifest);

// One grant of a capability: a permission, a set or a manifest's default ("<manifest>:default"),
// written "<manifest>:<identifier>" (bare identifiers name the application's own manifest), with
// optional scope entries of its own.
struct Grant {
    std::string identifier;
    std::vector<Json> allow;
    std::vector<Json> deny;
};

struct Capability {
    std::vector<std::string> windows;
    std::vector<Grant> grants;
};

Result<Capability> read_capability(const Json& source);

// Resolves the grants in order: sets expand recursively; every allowed or denied command gets one
// entry for the capability's windows, with a scope record of its own when its permission or its
// grant carries scope entries; scope entries without commands join the plug-in's global scope;
// permissions limited to other platforms are dropped. Fails on an unknown manifest or identifier.
Result<shell::Authority> resolve(const Manifests& manifests, const Capability& capability, std::string_view platform);

// The manifests in their expanded form, for the application context.
Json manifests_json(const Manifests& manifests);

}  // namespace pelmora::manifest
