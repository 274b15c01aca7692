#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "context.hpp"

namespace pelmora::shell {

// One answer of the app:// scheme.
struct AssetResponse {
    int status = 200;
    std::string mime_type;
    std::string body;
    // Set for HTML pages: the policy to send with the page.
    std::optional<std::string> csp;
};

// The MIME type served for a path, by its extension ("application/octet-stream" when unknown).
std::string_view mime_type_for(std::string_view path);

// Answers a request path of the app origin ("/", "/app/horses", "/_app/x.js"; no query). Client
// routes (no file extension in the last segment) fall back to "/index.html"; a missing file with
// an extension is a 404.
AssetResponse serve_asset(const AssetProvider& assets, std::string_view request_path, std::string_view configured_csp, std::string_view file_origin);

}  // namespace pelmora::shell
