#include "whatwg_url.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <gio/gio.h>
#include <idn2.h>

#include "core/http/url.hpp"
#include "core/utf8.hpp"
#include "shell/gtk.utils.hpp"

// GLib's GUri follows RFC 3986, which differs from what browsers do in the places that decide
// whether a link parses and how it reads afterwards: hosts of web schemes are lower-cased,
// IDNA-mapped and may be IPv4 numbers in any radix, backslashes separate path segments of web
// URLs, "%" without two hex digits stays, forbidden host characters fail. These are the browser
// rules for an absolute URL, on GLib's IPv6 parser and libidn2's UTS #46 mapping.
namespace pelmora::app {
namespace {

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (auto& c : out)
        c = lower(c);
    return out;
}

// The percent-encode sets, from the smallest to the largest.
enum class Set { C0Control, Fragment, Query, SpecialQuery, Path, Userinfo };

bool in_set(unsigned char c, Set set)
{
    if (c < 0x20 || c > 0x7E)
        return true;
    switch (set) {
    case Set::C0Control:
        return false;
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

int hex_value(char c)
{
    if (is_digit(c))
        return c - '0';
    c = lower(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

struct Scheme {
    std::string_view name;
    int default_port;
};
constexpr std::array<Scheme, 6> kSpecialSchemes { { { "ftp", 21 }, { "file", -1 }, { "http", 80 }, { "https", 443 }, { "ws", 80 }, { "wss", 443 } } };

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

bool forbidden_host(char c)
{
    static constexpr std::string_view kForbidden { "\0\t\n\r #/:<>?@[\\]^|", 18 };
    return kForbidden.find(c) != std::string_view::npos;
}

bool forbidden_domain(char c) { return forbidden_host(c) || static_cast<unsigned char>(c) <= 0x1F || c == '%' || c == 0x7F; }

// A number of an IPv4 address: decimal, "0x" hexadecimal or "0" octal.
std::optional<std::uint64_t> ipv4_number(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    int radix = 10;
    if (text.size() >= 2 && text[0] == '0' && lower(text[1]) == 'x') {
        radix = 16;
        text.remove_prefix(2);
    } else if (text.size() >= 2 && text[0] == '0') {
        radix = 8;
        text.remove_prefix(1);
    }
    std::uint64_t value = 0;
    for (char c : text) {
        int digit = radix == 16 ? hex_value(c) : (is_digit(c) ? c - '0' : -1);
        if (digit < 0 || digit >= radix)
            return std::nullopt;
        // Anything past 2^32 fails later; stop growing well before overflow.
        value = std::min<std::uint64_t>(value * static_cast<unsigned>(radix) + static_cast<unsigned>(digit), std::uint64_t(1) << 40);
    }
    return value;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (true) {
        auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

bool ends_in_a_number(std::string_view domain)
{
    auto parts = split(domain, '.');
    if (parts.back().empty()) {
        if (parts.size() == 1)
            return false;
        parts.pop_back();
    }
    auto last = parts.back();
    if (!last.empty() && std::all_of(last.begin(), last.end(), is_digit))
        return true;
    return ipv4_number(last).has_value();
}

std::optional<std::string> parse_ipv4(std::string_view domain)
{
    auto parts = split(domain, '.');
    if (parts.back().empty() && parts.size() > 1)
        parts.pop_back();
    if (parts.size() > 4)
        return std::nullopt;
    std::vector<std::uint64_t> numbers;
    for (auto part : parts) {
        auto number = ipv4_number(part);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    for (std::size_t i = 0; i + 1 < numbers.size(); ++i)
        if (numbers[i] > 255)
            return std::nullopt;
    if (numbers.back() >= (std::uint64_t(1) << (8 * (5 - numbers.size()))))
        return std::nullopt;
    std::uint64_t address = numbers.back();
    for (std::size_t i = 0; i + 1 < numbers.size(); ++i)
        address += numbers[i] << (8 * (3 - i));
    return fmt::format("{}.{}.{}.{}", (address >> 24) & 0xFF, (address >> 16) & 0xFF, (address >> 8) & 0xFF, address & 0xFF);
}

// Lower-case hexadecimal pieces, the first longest run of two or more zero pieces as "::".
std::optional<std::string> parse_ipv6(std::string_view text)
{
    if (text.find('%') != std::string_view::npos)
        return std::nullopt;
    shell::gtk::g_object_ptr<GInetAddress> address(g_inet_address_new_from_string(std::string(text).c_str()));
    if (!address || g_inet_address_get_family(address.get()) != G_SOCKET_FAMILY_IPV6)
        return std::nullopt;
    const auto* bytes = g_inet_address_to_bytes(address.get());
    std::array<unsigned, 8> pieces {};
    for (std::size_t i = 0; i < 8; ++i)
        pieces[i] = (unsigned(bytes[2 * i]) << 8) | bytes[2 * i + 1];
    int best = -1, best_length = 1;
    for (int i = 0; i < 8;) {
        int j = i;
        while (j < 8 && pieces[j] == 0)
            ++j;
        if (j - i > best_length) {
            best = i;
            best_length = j - i;
        }
        i = j == i ? i + 1 : j;
    }
    std::string out = "[";
    for (int i = 0; i < 8; ++i) {
        if (i == best) {
            out += i == 0 ? "::" : ":";
            i += best_length - 1;
            continue;
        }
        out += fmt::format("{:x}", pieces[i]);
        if (i < 7)
            out += ":";
    }
    return out + "]";
}

std::optional<std::string> domain_to_ascii(const std::string& domain)
{
    if (std::all_of(domain.begin(), domain.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return lowered(domain);
    char* ascii = nullptr;
    if (idn2_to_ascii_8z(domain.c_str(), &ascii, IDN2_NONTRANSITIONAL) != IDN2_OK)
        return std::nullopt;
    std::unique_ptr<char, void (*)(void*)> owned(ascii, idn2_free);
    return lowered(ascii);
}

std::optional<std::string> parse_host(std::string_view text, bool opaque)
{
    if (!text.empty() && text.front() == '[') {
        if (text.size() < 2 || text.back() != ']')
            return std::nullopt;
        return parse_ipv6(text.substr(1, text.size() - 2));
    }
    if (opaque) {
        if (std::any_of(text.begin(), text.end(), forbidden_host))
            return std::nullopt;
        return encode(text, Set::C0Control);
    }
    auto ascii = domain_to_ascii(utf8_lossy(http::percent_decode(text)));
    if (!ascii || ascii->empty() || std::any_of(ascii->begin(), ascii->end(), forbidden_domain))
        return std::nullopt;
    if (ends_in_a_number(*ascii))
        return parse_ipv4(*ascii);
    return ascii;
}

bool is_drive_letter(std::string_view text) { return text.size() == 2 && is_alpha(text[0]) && (text[1] == ':' || text[1] == '|'); }

// Path segments after the first separator: "." and ".." resolved, each segment percent-encoded.
void parse_path(Url& url, std::string_view text)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || url.separator(text[i])) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        bool last = i + 1 == pieces.size();
        auto segment = encode(pieces[i], Set::Path);
        auto folded = lowered(segment);
        if (folded == ".." || folded == ".%2e" || folded == "%2e." || folded == "%2e%2e") {
            // A file URL keeps its drive letter.
            bool drive = url.is_file() && url.path.size() == 1 && is_drive_letter(url.path[0]) && url.path[0][1] == ':';
            if (!drive && !url.path.empty())
                url.path.pop_back();
            if (last)
                url.path.emplace_back();
        } else if (folded == "." || folded == "%2e") {
            if (last)
                url.path.emplace_back();
        } else {
            if (url.is_file() && url.path.empty() && is_drive_letter(segment)) {
                if (url.host && !url.host->empty())
                    url.host = "";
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
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
        auto credentials = authority.substr(0, at);
        auto colon = credentials.find(':');
        url.username = encode(credentials.substr(0, colon), Set::Userinfo);
        if (colon != std::string_view::npos)
            url.password = encode(credentials.substr(colon + 1), Set::Userinfo);
        authority.remove_prefix(at + 1);
        if (authority.empty())
            return std::nullopt;
    }
    std::size_t colon = std::string_view::npos;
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
        url.host = parse_host(host_text, !url.special);
        if (!url.host)
            return std::nullopt;
    }
    if (colon != std::string_view::npos) {
        auto digits = authority.substr(colon + 1);
        if (!std::all_of(digits.begin(), digits.end(), is_digit))
            return std::nullopt;
        if (!digits.empty()) {
            auto significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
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
            auto host = parse_host(buffer, false);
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
    auto first = text.find_first_not_of(std::string_view("\0\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"
                                                         "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F\x20",
        33));
    if (first == std::string::npos)
        return {};
    std::size_t last = text.size();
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
        url.opaque_path = encode(rest, Set::C0Control);
    }
    return serialize(url);
}

}  // namespace pelmora::app
