/*
 * Takes URLs apart with libcurl's URL parser and escapes text for queries and paths. The reading
 * functions parse into an owned handle, copy out the parts they need and lower-case scheme and
 * host, giving an empty string when parsing fails. Extending a query edits the original text and
 * encodes each name and value as form data.
 */
#include "url.hpp"

#include <cctype>
#include <memory>

#include <curl/curl.h>

namespace pelmora::http {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlPtr = std::unique_ptr<CURLU, UrlDeleter>;

struct CurlText {
    char* text = nullptr;
    ~CurlText() { curl_free(text); }
};

std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned flags = 0)
{
    CurlText value;
    if (curl_url_get(url, which, &value.text, flags) != CURLUE_OK || !value.text)
        return std::nullopt;
    // Copied before the destructor of value releases the string that libcurl allocated.
    return std::string(value.text);
}

std::string lower(std::string text)
{
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

constexpr char kHex[] = "0123456789ABCDEF";

void append_escaped(std::string& out, unsigned char c)
{
    out += '%';
    // High nibble first: '/' is 0x2F and becomes %2F.
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

UrlPtr parse(std::string_view text, CURLUcode* code = nullptr)
{
    UrlPtr url(curl_url());
    // A view need not end in a null byte, which libcurl's C interface requires, hence the
    // temporary string.
    CURLUcode result = curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0);
    if (code)
        *code = result;
    if (result != CURLUE_OK)
        return nullptr;
    return url;
}

}  // namespace

std::string origin_of(std::string_view text)
{
    auto url = parse(text);
    if (!url)
        return {};
    auto scheme = part(url.get(), CURLUPART_SCHEME);
    auto host = part(url.get(), CURLUPART_HOST);
    // The flag supplies the scheme's port when none is written, so an https URL with :443 and one
    // without share an origin.
    auto port = part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port)
        return {};
    return lower(*scheme) + "://" + lower(*host) + ":" + *port;
}

std::string scheme_of(std::string_view text)
{
    auto url = parse(text);
    if (!url)
        return {};
    return lower(part(url.get(), CURLUPART_SCHEME).value_or(""));
}

std::string host_of(std::string_view text)
{
    auto url = parse(text);
    if (!url)
        return {};
    return lower(part(url.get(), CURLUPART_HOST).value_or(""));
}

std::string form_encode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_')
            out += static_cast<char>(c);
        else if (c == ' ')
            out += '+';
        else
            append_escaped(out, c);
    }
    return out;
}

// Unlike form encoding, a space becomes %20, '~' stays and '*' is escaped; '/' is escaped too, so
// the text remains one segment.
std::string encode_path_segment(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            out += static_cast<char>(c);
        else
            append_escaped(out, c);
    }
    return out;
}

tl::expected<std::string, std::string> append_query(std::string_view text, const std::vector<std::pair<std::string, std::string>>& pairs)
{
    // The parser only validates: the URL is extended as written, since the parser's own
    // re-serialisation lower-cases percent escapes.
    CURLUcode code = CURLUE_OK;
    if (!parse(text, &code))
        return tl::unexpected(std::string(curl_url_strerror(code)));
    // Pairs must go before the fragment: ?x=1#top with q and "a b" becomes ?x=1&q=a+b#top. Without
    // a '#', the fragment is empty.
    std::string url(text.substr(0, text.find('#')));
    std::string fragment(text.substr(url.size()));
    for (const auto& [name, value] : pairs) {
        // Looked up again for each pair, since the first may have added the '?'. A '?' at the very
        // end needs no '&'.
        auto query = url.find('?');
        if (query == std::string::npos)
            url += '?';
        else if (query + 1 != url.size())
            url += '&';
        url += form_encode(name) + "=" + form_encode(value);
    }
    return url + fragment;
}

}  // namespace pelmora::http
