#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "authority.hpp"
#include "core/json.hpp"

namespace pelmora::shell {

struct WindowConfig {
    std::string label;
    std::string url;  // a page of the embedded files, e.g. "index.html"
    std::string title;
    int width = 800;
    int height = 600;
    int min_width = 0;
    int min_height = 0;
    bool resizable = true;
    bool visible = true;
    bool decorations = true;
};

// The embedded web files.
class AssetProvider {
public:
    virtual ~AssetProvider() = default;
    // The decompressed content of a path as served ("/index.html"), or nothing.
    virtual std::optional<std::string> get(std::string_view path) const = 0;
    virtual std::vector<std::string> paths() const = 0;
    // Hash sources ("'sha256-...'") of every script file, sorted.
    virtual const std::vector<std::string>& script_hashes() const = 0;
    // Hash sources of a page's inline scripts in page order; null when the page has none.
    virtual const std::vector<std::string>* page_hashes(std::string_view path) const = 0;
};

struct AppConfig {
    std::string product_name;
    std::string version;
    std::string identifier;
    std::vector<WindowConfig> windows;
    // The policy without script sources; the shell adds the script hashes and, where the policy
    // names asset sources, the local-file server's origin.
    std::string csp;
    bool asset_protocol_enabled = true;
    std::vector<std::string> asset_scope;
    // Plug-in settings keyed by plug-in name ("deep-link", "updater").
    Json plugins = Json::object();
};

struct PackageInfo {
    std::string name;
    std::string version;
    std::string authors;
    std::string description;
};

struct WindowIcon {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Built once at start, read-only afterwards.
struct AppContext {
    AppConfig config;
    PackageInfo package;
    WindowIcon icon;
    Json permission_manifests = Json::object();
    Authority authority;
    std::shared_ptr<const AssetProvider> assets;
    // Development builds also allow the development hosts in their scopes.
    bool development = false;
};

}  // namespace pelmora::shell
