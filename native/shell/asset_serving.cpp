/*
 * Answers page requests from an asset provider and builds the policy sent with each HTML page. A
 * request path is first settled to a file path and looked up; a miss without an extension is
 * retried as the index page, and the path that was finally used decides the MIME type. For HTML
 * the style nonce goes into the body before the policy is built, because the policy must name that
 * same nonce. No state is kept between calls.
 */
#include "asset_serving.hpp"

#include <array>
#include <utility>

#include "core/random_token.hpp"
#include "csp.hpp"

namespace pelmora::shell {
namespace {

std::string_view extension_of(std::string_view path)
{
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the segment.
    // A dot in a directory does not count: "/v1.2/horses" has no extension.
    auto segment = path.substr(path.rfind('/') + 1);
    auto dot = segment.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return {};
    return segment.substr(dot + 1);
}

// The page's inline style element carries this text; each serving replaces it with a new nonce.
constexpr std::string_view kStyleNoncePlaceholder = "__PELMORA_STYLE_NONCE__";

// Replaces every placeholder in `page` with one new nonce; answers the nonce, empty without one.
std::string fill_style_nonce(std::string& page)
{
    auto at = page.find(kStyleNoncePlaceholder);
    if (at == std::string::npos)
        return {};
    auto nonce = random_token(18);
    // The search resumes behind the inserted nonce, and all placeholders get the same value, since
    // the policy names just one.
    for (; at != std::string::npos; at = page.find(kStyleNoncePlaceholder, at + nonce.size()))
        page.replace(at, kStyleNoncePlaceholder.size(), nonce);
    return nonce;
}

}  // namespace

std::string_view mime_type_for(std::string_view path)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 22> types { {
        { "html", "text/html" },
        { "js", "text/javascript" },
        { "mjs", "text/javascript" },
        { "css", "text/css" },
        { "json", "application/json" },
        { "webmanifest", "application/manifest+json" },
        { "map", "application/json" },
        { "txt", "text/plain" },
        { "svg", "image/svg+xml" },
        { "png", "image/png" },
        { "jpg", "image/jpeg" },
        { "jpeg", "image/jpeg" },
        { "gif", "image/gif" },
        { "webp", "image/webp" },
        { "ico", "image/x-icon" },
        { "avif", "image/avif" },
        { "mp4", "video/mp4" },
        { "webm", "video/webm" },
        { "woff", "font/woff" },
        { "woff2", "font/woff2" },
        { "ttf", "font/ttf" },
        { "wasm", "application/wasm" },
    } };
    auto extension = extension_of(path);
    // The comparison is case-sensitive: "PNG" ends up with the fallback type.
    for (const auto& [ext, type] : types) {
        if (ext == extension)
            return type;
    }
    return "application/octet-stream";
}

AssetResponse serve_asset(const AssetProvider& assets, std::string_view request_path, std::string_view configured_csp, std::string_view file_origin)
{
    std::string path(request_path.empty() ? "/" : request_path);
    if (path.back() == '/')
        path += "index.html";

    auto content = assets.get(path);
    if (!content && extension_of(path).empty()) {
        // Changing `path` as well makes the MIME type and the page hashes below those of the index
        // page, not of the route.
        path = "/index.html";
        content = assets.get(path);
    }
    if (!content)
        return AssetResponse { 404, "text/plain", "Not Found", std::nullopt };

    AssetResponse response { 200, std::string(mime_type_for(path)), std::move(*content), std::nullopt };
    if (response.mime_type == "text/html") {
        // A copy, so that adding the page's inline hashes leaves the provider's list unchanged.
        auto sources = assets.script_hashes();
        if (const auto* page = assets.page_hashes(path))
            sources.insert(sources.end(), page->begin(), page->end());
        auto nonce = fill_style_nonce(response.body);
        response.csp = page_csp(configured_csp, sources, file_origin, nonce);
    }
    return response;
}

}  // namespace pelmora::shell
