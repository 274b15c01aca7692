/*
 * Decides whether a URL lies in a call's HTTP scope. Construction compiles the command's and the
 * global entries into allow and deny patterns; a check then has libcurl split the URL and compares
 * scheme, host, port and path segments in turn. Patterns and URLs go through the same lower-casing
 * and segment splitting, which keeps the two sides comparable.
 */
#include "scope.hpp"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include <curl/curl.h>

namespace pelmora::plugins::http {
namespace {

std::string lower(std::string text)
{
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Other schemes get an empty port, which equals no parsed URL's port, so their patterns have to
// name one.
std::string default_port(const std::string& scheme) { return scheme == "https" ? "443" : scheme == "http" ? "80" : ""; }

// Empty parts are dropped: "/a//b/" gives a, b and "/" gives an empty list. Repeated and trailing
// slashes therefore make no difference to a match.
std::vector<std::string> segments(std::string_view path)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto slash = path.find('/', start);
        auto part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!part.empty())
            out.emplace_back(part);
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return out;
}

std::optional<UrlScope::Pattern> compile(const Json& entry)
{
    const Json* value = &entry;
    if (entry.is_object()) {
        auto it = entry.find("url");
        if (it == entry.end())
            return std::nullopt;
        value = &*it;
    }
    if (!value->is_string())
        return std::nullopt;
    std::string text = value->get<std::string>();
    auto colon = text.find("://");
    if (colon == std::string::npos || colon == 0)
        return std::nullopt;
    UrlScope::Pattern pattern;
    pattern.scheme = lower(text.substr(0, colon));
    auto rest = text.substr(colon + 3);
    auto slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    std::string path = slash == std::string::npos ? "/" : rest.substr(slash);
    path = path.substr(0, path.find_first_of("?#"));
    if (authority.empty() || authority.find('@') != std::string::npos)
        return std::nullopt;
    auto port_colon = authority.rfind(':');
    // A colon still followed by "]" belongs to an IPv6 address: "[::1]" names no port,
    // "[::1]:8080" names 8080.
    if (port_colon != std::string::npos && authority.find(']', port_colon) == std::string::npos) {
        pattern.port = authority.substr(port_colon + 1);
        authority.resize(port_colon);
    } else {
        pattern.port = default_port(pattern.scheme);
    }
    pattern.host = lower(authority);
    pattern.path = segments(path);
    return pattern;
}

struct Parsed {
    std::string scheme;
    std::string host;
    std::string port;
    std::vector<std::string> path;
};

// Parsed by libcurl, the same parser that sends the request, so that what is checked is what is
// fetched (user information, dot segments and default ports included).
std::optional<Parsed> parse(std::string_view url)
{
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    // Without a default-scheme flag libcurl rejects a URL that names no scheme.
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    auto part = [&](CURLUPart which, unsigned flags) -> std::optional<std::string> {
        char* value = nullptr;
        if (curl_url_get(handle.get(), which, &value, flags) != CURLUE_OK)
            return std::nullopt;
        std::string text(value);
        // libcurl allocates each part for the caller, so it is released once copied.
        curl_free(value);
        return text;
    };
    auto scheme = part(CURLUPART_SCHEME, 0);
    auto host = part(CURLUPART_HOST, 0);
    auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    auto path = part(CURLUPART_PATH, 0);
    if (!scheme || !host || !port || !path)
        return std::nullopt;
    return Parsed { lower(*scheme), lower(*host), *port, segments(*path) };
}

bool match_path(const std::vector<std::string>& pattern, std::size_t pi, const std::vector<std::string>& path, std::size_t si)
{
    if (pi == pattern.size())
        return si == path.size();
    if (pattern[pi] == "**") {
        for (std::size_t k = si; k <= path.size(); ++k) {
            if (match_path(pattern, pi + 1, path, k))
                return true;
        }
        return false;
    }
    if (si == path.size() || fnmatch(pattern[pi].c_str(), path[si].c_str(), 0) != 0)
        return false;
    return match_path(pattern, pi + 1, path, si + 1);
}

bool matches(const UrlScope::Pattern& pattern, const Parsed& url)
{
    // A "*" in the host crosses dots: "*.example.org" matches "a.b.example.org" but not
    // "example.org". FNM_PERIOD keeps a wildcard from matching a leading dot.
    return pattern.scheme == url.scheme && pattern.port == url.port && fnmatch(pattern.host.c_str(), url.host.c_str(), FNM_PERIOD) == 0
        && match_path(pattern.path, 0, url.path, 0);
}

std::vector<UrlScope::Pattern> compile_all(const std::vector<Json>& a, const std::vector<Json>& b)
{
    std::vector<UrlScope::Pattern> out;
    for (const auto* list : { &a, &b }) {
        for (const auto& entry : *list) {
            if (auto pattern = compile(entry))
                out.push_back(std::move(*pattern));
        }
    }
    return out;
}

}  // namespace

UrlScope::UrlScope(const shell::Access& access)
    : m_allow(compile_all(access.command_scope.allow, access.global_scope.allow))
    , m_deny(compile_all(access.command_scope.deny, access.global_scope.deny))
{
}

// With no allow pattern the answer is always no.
bool UrlScope::allows(std::string_view url) const
{
    auto parsed = parse(url);
    if (!parsed)
        return false;
    for (const auto& pattern : m_deny) {
        if (matches(pattern, *parsed))
            return false;
    }
    for (const auto& pattern : m_allow) {
        if (matches(pattern, *parsed))
            return true;
    }
    return false;
}

}  // namespace pelmora::plugins::http
