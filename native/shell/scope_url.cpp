/*
 * Decides whether a URL falls within lists of allowed and denied patterns. UrlScope runs its lists
 * through any_match, which takes the pattern text out of each JSON entry and has url_pattern_match
 * compare it with the URL. Pattern and URL go through the same parse step, so separate parts are
 * compared rather than raw text, and text that cannot be parsed matches nothing. url_glob_match
 * stands apart from this path and globs the raw text.
 */
#include "scope_url.hpp"

#include <curl/curl.h>
#include <fnmatch.h>

#include <memory>
#include <optional>
#include <string>

namespace pelmora::shell {
namespace {

struct UrlParts {
    std::string scheme;
    std::string host;
    std::string port;
    std::string path;
};

struct CurlUrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned flags = 0)
{
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK || !text)
        return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
}

std::string lower(std::string text)
{
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Wildcards in a pattern's host or path would upset the parser; they are kept aside as a marker.
constexpr std::string_view kStar = "__pelmora_star__";

// `from` must not be empty. The search resumes behind the inserted text, so a replacement that
// itself contained `from` would not be replaced again.
std::string replace_all(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::optional<UrlParts> parse(std::string_view text)
{
    std::unique_ptr<CURLU, CurlUrlFree> url(curl_url());
    if (!url)
        return std::nullopt;
    std::string owned(text);
    if (curl_url_set(url.get(), CURLUPART_URL, owned.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    auto scheme = part(url.get(), CURLUPART_SCHEME);
    auto host = part(url.get(), CURLUPART_HOST);
    // Fills in the scheme's port when the text names none: an https URL without a port and one
    // with :443 both give 443.
    auto port = part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    auto path = part(url.get(), CURLUPART_PATH);
    if (!scheme || !host || !path)
        return std::nullopt;
    return UrlParts { lower(*scheme), lower(*host), port.value_or(""), *path };
}

// The pointer refers into `entry` and holds only while that entry lives unchanged. Null means
// there is no pattern, and any_match passes over the entry.
const std::string* entry_text(const Json& entry)
{
    if (entry.is_string())
        return &entry.get_ref<const std::string&>();
    if (entry.is_object()) {
        auto it = entry.find("url");
        if (it != entry.end() && it->is_string())
            return &it->get_ref<const std::string&>();
    }
    return nullptr;
}

bool any_match(const std::vector<Json>& entries, std::string_view url)
{
    for (const auto& entry : entries) {
        if (auto text = entry_text(entry); text && url_pattern_match(*text, url))
            return true;
    }
    return false;
}

}  // namespace

bool url_pattern_match(std::string_view pattern, std::string_view url)
{
    auto target = parse(url);
    auto wanted = parse(replace_all(std::string(pattern), "*", kStar));
    if (!target || !wanted)
        return false;
    auto glob = [](const std::string& text) { return replace_all(text, kStar, "*"); };
    if (wanted->scheme != target->scheme || wanted->port != target->port)
        return false;
    if (fnmatch(glob(wanted->host).c_str(), target->host.c_str(), 0) != 0)
        return false;
    return fnmatch(glob(wanted->path).c_str(), target->path.c_str(), 0) == 0;
}

bool url_glob_match(std::string_view pattern, std::string_view url) { return fnmatch(std::string(pattern).c_str(), std::string(url).c_str(), 0) == 0; }

UrlScope::UrlScope(std::vector<Json> allow, std::vector<Json> deny)
    : m_allow(std::move(allow))
    , m_deny(std::move(deny))
{
}

UrlScope UrlScope::from_access(const Access& access)
{
    auto allow = access.command_scope.allow;
    allow.insert(allow.end(), access.global_scope.allow.begin(), access.global_scope.allow.end());
    auto deny = access.command_scope.deny;
    deny.insert(deny.end(), access.global_scope.deny.begin(), access.global_scope.deny.end());
    return UrlScope(std::move(allow), std::move(deny));
}

bool UrlScope::allows(std::string_view url) const
{
    // A URL that does not parse matches neither list, so it is the allow check below that refuses
    // it. An empty allow list refuses every URL.
    if (any_match(m_deny, url))
        return false;
    return any_match(m_allow, url);
}

}  // namespace pelmora::shell
