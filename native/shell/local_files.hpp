#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "paths.hpp"

namespace pelmora::shell {

// The asset scope of the local-file server: the configured patterns with their directory
// variables ($APPDATA, $APPCONFIG, $APPLOCALDATA, $APPCACHE, $APPLOG, $HOME, $DOWNLOAD,
// $RESOURCE) resolved. "*" matches within and across path components.
class AssetScope {
public:
    AssetScope() = default;
    // Patterns that do not begin with a known directory variable would admit files anywhere on
    // the disk ("*/**"); they are left out, so the scope stays inside the application's own
    // directories and the files the user picked.
    static AssetScope resolve(const std::vector<std::string>& patterns, const Paths& paths);

    bool allows(const std::filesystem::path& canonical) const;
    const std::vector<std::string>& patterns() const { return m_patterns; }

private:
    std::vector<std::string> m_patterns;
};

// Why a request of the local-file server is not served.
enum class FileRefusal {
    NotFound,  // wrong prefix, malformed path or no such file: 404
    Forbidden,  // outside the scope, ".." or a link leading out of it: 403
};

// Checks a request path "/<prefix>/<percent-encoded absolute path>" and answers the canonical
// file to serve. `picked` admits files that the user chose in a dialog.
std::variant<std::filesystem::path, FileRefusal> resolve_file_request(
    std::string_view request_path, std::string_view prefix, const AssetScope& scope, const std::function<bool(const std::filesystem::path&)>& picked);

}  // namespace pelmora::shell
