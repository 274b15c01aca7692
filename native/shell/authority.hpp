#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"
#include "core/result.hpp"

namespace pelmora::shell {

// Allowed and refused entries of one scope; their form (paths, URLs) is the owning plug-in's.
struct Scope {
    std::vector<Json> allow;
    std::vector<Json> deny;
};

// One grant of a command to callers.
struct CommandEntry {
    // Local: the page is served from the embedded files. Otherwise `remote_urls` are URL patterns.
    bool local = true;
    std::vector<std::string> remote_urls;
    std::vector<std::string> windows;  // glob patterns over the calling window's label
    std::vector<std::string> webviews;  // glob patterns over the calling web view's label
    std::optional<std::uint32_t> scope;  // a key of Authority::command_scopes
};

// The resolved capability: which commands the pages may call, with which scopes.
struct Authority {
    std::map<std::string, std::vector<CommandEntry>> allowed;
    std::map<std::string, std::vector<CommandEntry>> denied;
    std::map<std::uint32_t, Scope> command_scopes;
    std::map<std::string, Scope> global_scopes;  // keyed by plug-in name
};

// Who is calling.
struct Caller {
    std::string_view window;
    std::string_view webview;
    bool local = false;
    std::string_view url;  // the page's URL, for remote entries
};

// What a granted call may touch: the merged command scopes of the matching entries and the
// global scope of the command's plug-in.
struct Access {
    Scope command_scope;
    Scope global_scope;
};

inline constexpr std::string_view kNotAllowedByAcl = "Command {} not allowed by ACL";
inline constexpr std::string_view kCommandNotFound = "Command {} not found";

// The permission check: command key and caller in, the access or the refusal out. A matching
// denied entry wins over any allowed one.
Result<Access> resolve_access(const Authority& authority, const std::string& command_key, const Caller& caller);

}  // namespace pelmora::shell
