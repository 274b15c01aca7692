/*
 * Normalises the text of an absolute URL by filling one Url record and printing it back. The entry
 * point cleans the input, reads the scheme, cuts off the fragment and then the query, and picks a
 * route for the remainder by scheme and leading slashes. parse_authority fills in credentials,
 * host and port and answers the text it did not read, which goes on to parse_path; file URLs take
 * their own route. A refusal travels up as nullopt or false, so serialize runs only on a record
 * whose parts were all accepted.
 */
#include "whatwg_url.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <glib.h>

#include "core/utf8.hpp"
#include "whatwg_host.hpp"

// GLib's GUri follows RFC 3986, which differs from what browsers do in the places that decide
// whether a link parses and how it reads afterwards: web schemes take their host after any run of
// slashes (or none), backslashes separate their path segments, "%" without two hex digits stays,
// each part has its own set of characters to percent-encode. These are the browser rules for an
// absolute URL; hosts are read in whatwg_host.cpp.
namespace pelmora::app {
namespace {

bool is_alpha(char c) { return g_ascii_isalpha(c); }
bool is_digit(char c) { return g_ascii_isdigit(c); }

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (auto& c : out)
        c = g_ascii_tolower(c);
    return out;
}

// The percent-encode sets, from the smallest to the largest.
enum class Set { C0Control, Fragment, Query, SpecialQuery, Path, Userinfo };

// "%" is in none of the sets, so escapes already present pass through unchanged and a stray "%zz"
// stays as it is. The first test covers controls, DEL and non-ASCII bytes for all sets alike.
bool in_set(unsigned char c, Set set)
{
    if (c < 0x20 || c > 0x7E)
        return true;
    switch (set) {
    case Set::C0Control:
        return false;
    // Fragment and Query are not nested: the backtick belongs only to the former, "#" only to the
    // latter.
    case Set::Fragment:
        return c == ' ' || c == '"' || c == '<' || c == '>' || c == '`';
    case Set::Query:
        return c == ' ' || c == '"' || c == '#' || c == '<' || c == '>';
    case Set::SpecialQuery:
        return in_set(c, Set::Query) || c == '\'';
    case Set::Path:
        return in_set(c, Set::Query) || c == '?' || c == '`' || c == '{' || c == '}';
    case Set::Userinfo:
        return in_set(c, Set::Path) || c == '/' || c == ':' || c == ';' || c == '=' || c == '@' || (c >= '[' && c <= '^') || c == '|';
    }
    return false;
}

std::string encode(std::string_view text, Set set)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The unsigned type keeps the shift below from producing a negative index: byte 0xC3 gives 12
    // and 3, hence "%C3".
    for (unsigned char c : text) {
        if (in_set(c, set)) {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

struct Scheme {
    std::string_view name;
    int default_port;
};
// A default port of -1 equals no parsed port, so a scheme without a default keeps whichever port
// it is given.
constexpr std::array<Scheme, 6> kSpecialSchemes { { { "ftp", 21 }, { "file", -1 }, { "http", 80 }, { "https", 443 }, { "ws", 80 }, { "wss", 443 } } };

// An absent optional and an empty one print differently: an absent host leaves out "//" and an
// empty one keeps it, and an empty query still prints its "?". When opaque_path is set, serialize
// ignores path.
struct Url {
    std::string scheme;
    bool special = false;
    int default_port = -1;
    std::string username;
    std::string password;
    std::optional<std::string> host;
    std::optional<std::uint16_t> port;
    std::optional<std::string> opaque_path;
    std::vector<std::string> path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;

    bool is_file() const { return scheme == "file"; }
    bool separator(char c) const { return c == '/' || (special && c == '\\'); }
};

bool is_drive_letter(std::string_view text) { return text.size() == 2 && is_alpha(text[0]) && (text[1] == ':' || text[1] == '|'); }

// Path segments after the first separator: "." and ".." resolved, each segment percent-encoded.
void parse_path(Url& url, std::string_view text)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Running up to and including text.size() emits the last piece even when it is empty: "a/"
    // gives "a" and "", and empty text gives one empty piece, which later prints as "/".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || url.separator(text[i])) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        bool last = i + 1 == pieces.size();
        auto segment = encode(pieces[i], Set::Path);
        // Folding only serves the comparisons, so that "%2E" counts as a dot; the segment that is
        // stored keeps its case.
        auto folded = lowered(segment);
        if (folded == ".." || folded == ".%2e" || folded == "%2e." || folded == "%2e%2e") {
            // A file URL keeps its drive letter.
            bool drive = url.is_file() && url.path.size() == 1 && is_drive_letter(url.path[0]) && url.path[0][1] == ':';
            // At the root there is nothing to pop, so surplus ".." pieces vanish. In "C:/x/../.."
            // the first ".." removes "x" and the second leaves "C:" in place.
            if (!drive && !url.path.empty())
                url.path.pop_back();
            // A trailing dot segment leaves an empty segment behind, so "/a/b/.." becomes "/a/"
            // with its closing slash.
            if (last)
                url.path.emplace_back();
        } else if (folded == "." || folded == "%2e") {
            if (last)
                url.path.emplace_back();
        } else {
            if (url.is_file() && url.path.empty() && is_drive_letter(segment)) {
                if (url.host && !url.host->empty())
                    url.host = "";
                // "|" is outside the Path set, so it arrives here unescaped and "C|" can be stored
                // as "C:". The ".." branch above relies on this form.
                segment[1] = ':';
            }
            url.path.push_back(std::move(segment));
        }
    }
}

// The authority after "//": credentials, host and port. Answers what follows it.
std::optional<std::string_view> parse_authority(Url& url, std::string_view text)
{
    std::size_t end = 0;
    while (end < text.size() && !url.separator(text[end]))
        ++end;
    auto authority = text.substr(0, end);
    auto rest = text.substr(end);
    // The last "@" splits off the credentials, so "user:p@ss@h" has the password "p@ss", written
    // "p%40ss", and the host "h".
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
        auto credentials = authority.substr(0, at);
        // The first colon ends the user name; later ones belong to the password and are escaped.
        // Without a colon, substr(0, npos) takes the whole text as the user name.
        auto colon = credentials.find(':');
        url.username = encode(credentials.substr(0, colon), Set::Userinfo);
        if (colon != std::string_view::npos)
            url.password = encode(credentials.substr(colon + 1), Set::Userinfo);
        authority.remove_prefix(at + 1);
        if (authority.empty())
            return std::nullopt;
    }
    std::size_t colon = std::string_view::npos;
    // Colons inside brackets belong to an IPv6 address; only one outside them starts the port, as
    // in "[::1]:80".
    for (std::size_t i = 0, depth = 0; i < authority.size(); ++i) {
        if (authority[i] == '[')
            depth = 1;
        else if (authority[i] == ']')
            depth = 0;
        else if (authority[i] == ':' && depth == 0) {
            colon = i;
            break;
        }
    }
    auto host_text = authority.substr(0, colon);
    if (host_text.empty()) {
        if (colon != std::string_view::npos || url.special)
            return std::nullopt;
        url.host = "";
    } else {
        url.host = parse_url_host(host_text, !url.special);
        if (!url.host)
            return std::nullopt;
    }
    if (colon != std::string_view::npos) {
        auto digits = authority.substr(colon + 1);
        if (!std::all_of(digits.begin(), digits.end(), is_digit))
            return std::nullopt;
        // A colon with no digits after it is accepted and leaves the port unset.
        if (!digits.empty()) {
            // Leading zeros do not count towards the length: "08080" becomes "8080". For "0" the
            // search finds nothing, min() clamps the offset to the size, and the empty remainder
            // is read as port 0.
            auto significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
            // The length test must come first: it limits stoul to five digits, so a long run of
            // digits is refused here instead of making stoul throw.
            if (significant.size() > 5 || (!significant.empty() && std::stoul(std::string(significant)) > 65535))
                return std::nullopt;
            auto port = significant.empty() ? 0 : static_cast<int>(std::stoul(std::string(significant)));
            if (port != url.default_port)
                url.port = static_cast<std::uint16_t>(port);
        }
    }
    return rest;
}

bool parse_file(Url& url, std::string_view rest)
{
    url.host = "";
    auto slash = [&](std::size_t i) { return i < rest.size() && (rest[i] == '/' || rest[i] == '\\'); };
    if (slash(0) && slash(1)) {
        auto after = rest.substr(2);
        std::size_t end = 0;
        while (end < after.size() && after[end] != '/' && after[end] != '\\')
            ++end;
        auto buffer = after.substr(0, end);
        if (is_drive_letter(buffer)) {
            parse_path(url, after);
            return true;
        }
        if (!buffer.empty()) {
            auto host = parse_url_host(buffer, false);
            if (!host)
                return false;
            url.host = *host == "localhost" ? "" : *host;
        }
        rest = after.substr(end);
    }
    parse_path(url, slash(0) ? rest.substr(1) : rest);
    return true;
}

std::string serialize(const Url& url)
{
    std::string out = url.scheme + ":";
    if (url.host) {
        out += "//";
        if (!url.username.empty() || !url.password.empty()) {
            out += url.username;
            if (!url.password.empty())
                out += ":" + url.password;
            out += "@";
        }
        out += *url.host;
        if (url.port)
            out += fmt::format(":{}", *url.port);
    }
    if (url.opaque_path) {
        out += *url.opaque_path;
    } else {
        // Without a host, a path that begins with an empty segment would read as an authority.
        if (!url.host && url.path.size() > 1 && url.path[0].empty())
            out += "/.";
        // Each segment brings its own slash, so the segments "" and "x" print as "//x"; with the
        // "/." put before them the result is "/.//x".
        for (const auto& segment : url.path)
            out += "/" + segment;
    }
    if (url.query)
        out += "?" + *url.query;
    if (url.fragment)
        out += "#" + *url.fragment;
    return out;
}

// Leading and trailing controls and blanks go, tabs and line breaks anywhere.
std::string prepared(std::string_view input)
{
    auto text = utf8_lossy(input);
    // The explicit length of 33 is needed because the literal starts with a NUL, at which a length
    // taken from the pointer would stop.
    auto first = text.find_first_not_of(std::string_view("\0\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"
                                                         "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F\x20",
        33));
    if (first == std::string::npos)
        return {};
    std::size_t last = text.size();
    // The cast keeps bytes from 0x80 up from comparing as negative, which would trim the end of a
    // non-ASCII character.
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 0x20)
        --last;
    std::string out;
    for (char c : std::string_view(text).substr(first, last - first))
        if (c != '\t' && c != '\n' && c != '\r')
            out.push_back(c);
    return out;
}

}  // namespace

std::optional<std::string> serialize_absolute_url(std::string_view raw)
{
    auto input = prepared(raw);
    if (input.empty() || !is_alpha(input[0]))
        return std::nullopt;
    std::size_t end = 1;
    while (end < input.size() && (is_alpha(input[end]) || is_digit(input[end]) || input[end] == '+' || input[end] == '-' || input[end] == '.'))
        ++end;
    if (end == input.size() || input[end] != ':')
        return std::nullopt;

    Url url;
    url.scheme = lowered(std::string_view(input).substr(0, end));
    for (const auto& scheme : kSpecialSchemes) {
        if (scheme.name == url.scheme) {
            url.special = true;
            url.default_port = scheme.default_port;
        }
    }
    // A "#" ends every part before the fragment, a "?" every part before the query.
    std::string_view rest = std::string_view(input).substr(end + 1);
    // The fragment must be cut before the query is sought, since a "?" after the "#" belongs to
    // the fragment.
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        url.fragment = encode(rest.substr(hash + 1), Set::Fragment);
        rest = rest.substr(0, hash);
    }
    if (auto question = rest.find('?'); question != std::string_view::npos) {
        url.query = encode(rest.substr(question + 1), url.special ? Set::SpecialQuery : Set::Query);
        rest = rest.substr(0, question);
    }

    if (url.is_file()) {
        if (!parse_file(url, rest))
            return std::nullopt;
    } else if (url.special) {
        // Web URLs take their host after any run of slashes, even none.
        while (!rest.empty() && url.separator(rest.front()))
            rest.remove_prefix(1);
        auto after = parse_authority(url, rest);
        if (!after)
            return std::nullopt;
        // The separator that ended the authority is skipped. An empty remainder is still parsed
        // and yields one empty segment, so "http:example.com" gains its final "/".
        parse_path(url, after->empty() ? *after : after->substr(1));
    } else if (rest.substr(0, 2) == "//") {
        auto after = parse_authority(url, rest.substr(2));
        if (!after)
            return std::nullopt;
        if (!after->empty())
            parse_path(url, after->substr(1));
    } else if (!rest.empty() && rest.front() == '/') {
        parse_path(url, rest.substr(1));
    } else {
        // With no leading slash the text is not split into segments: dots are not resolved, and
        // blanks stay, as in "data:text/plain,hi there".
        url.opaque_path = encode(rest, Set::C0Control);
    }
    return serialize(url);
}

}  // namespace pelmora::app
