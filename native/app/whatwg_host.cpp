/*
 * Turns the host part of a URL into its serialised form, or answers nothing when the host is
 * invalid. Bracketed text is read as IPv6, and an opaque host is only checked and escaped. Any
 * other host is percent-decoded, mapped to lower-case ASCII and checked for forbidden characters,
 * in that order, so that an escaped separator is caught as well. If its last label is numeric, the
 * IPv4 reader alone decides.
 */
#include "whatwg_host.hpp"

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

// Browsers read hosts unlike RFC 3986 (and GLib's GUri): the domain of a web scheme is
// percent-decoded, mapped by UTS #46 (libidn2) and lower-cased, and a domain that ends in a number
// is an IPv4 address whose parts may be written in decimal, octal or hexadecimal.
namespace pelmora::app {
namespace {

bool is_digit(char c) { return g_ascii_isdigit(c); }

// An opaque host keeps its printable ASCII; controls and other bytes are percent-encoded.
std::string c0_control_encoded(std::string_view text)
{
    std::string out;
    // Read as unsigned so that bytes above 0x7F compare as 128 to 255: "é" in UTF-8 becomes
    // "%C3%A9".
    for (unsigned char c : text) {
        if (c < 0x20 || c > 0x7E)
            out += fmt::format("%{:02X}", c);
        else
            out.push_back(static_cast<char>(c));
    }
    return out;
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (auto& c : out)
        c = g_ascii_tolower(c);
    return out;
}

bool forbidden_host(char c)
{
    using namespace std::string_view_literals;
    // The "sv" suffix keeps the leading NUL in the set; a view made from a plain literal would end
    // there and be empty.
    static constexpr std::string_view kForbidden = "\0\t\n\r #/:<>?@[\\]^|"sv;
    return kForbidden.find(c) != std::string_view::npos;
}

bool forbidden_domain(char c) { return forbidden_host(c) || static_cast<unsigned char>(c) <= 0x1F || c == '%' || c == 0x7F; }

// A number of an IPv4 address: decimal, "0x" hexadecimal or "0" octal.
std::optional<std::uint64_t> ipv4_number(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    int radix = 10;
    // "0x" with nothing after it counts as 0, and a lone "0" stays decimal.
    if (text.size() >= 2 && text[0] == '0' && g_ascii_tolower(text[1]) == 'x') {
        radix = 16;
        text.remove_prefix(2);
    } else if (text.size() >= 2 && text[0] == '0') {
        radix = 8;
        text.remove_prefix(1);
    }
    std::uint64_t value = 0;
    for (char c : text) {
        int digit = radix == 16 ? g_ascii_xdigit_value(c) : g_ascii_digit_value(c);
        // A digit outside the radix spoils the number: "08" is octal, so its 8 is refused.
        if (digit < 0 || digit >= radix)
            return std::nullopt;
        // Anything past 2^32 fails later; stop growing well before overflow.
        value = std::min<std::uint64_t>(value * static_cast<unsigned>(radix) + static_cast<unsigned>(digit), std::uint64_t(1) << 40);
    }
    return value;
}

// Answers at least one part, so callers may use back(); "a." gives "a" and an empty part. The
// parts point into `text`.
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
    // One trailing dot is ignored, so "1.2.3.4." still counts as an address.
    if (parts.back().empty()) {
        if (parts.size() == 1)
            return false;
        parts.pop_back();
    }
    auto last = parts.back();
    // Digits alone are enough, even if they form no valid number: "a.09" is sent to the IPv4
    // reader and refused there instead of passing as a name.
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
    // The last part fills all the bytes that the others leave. In "127.1" it may be anything below
    // 2^24, and the result is 127.0.0.1.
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
    // Starting at 1 leaves a single zero piece written out, and the strict comparison below keeps
    // the first of two equally long runs.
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
            // The piece before has already written one colon, so 2001:db8:0:0:0:0:0:1 becomes
            // "2001:db8::1". Only a run at the very start needs both.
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
    // An empty name also takes this path; parse_url_host refuses it afterwards.
    if (std::all_of(domain.begin(), domain.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return lowered(domain);
    char* ascii = nullptr;
    if (idn2_to_ascii_8z(domain.c_str(), &ascii, IDN2_NONTRANSITIONAL) != IDN2_OK)
        return std::nullopt;
    // libidn2 allocated the text, so its own function has to free it.
    std::unique_ptr<char, void (*)(void*)> owned(ascii, idn2_free);
    return lowered(ascii);
}

}  // namespace

std::optional<std::string> parse_url_host(std::string_view text, bool opaque)
{
    if (!text.empty() && text.front() == '[') {
        if (text.size() < 2 || text.back() != ']')
            return std::nullopt;
        return parse_ipv6(text.substr(1, text.size() - 2));
    }
    // An empty opaque host is accepted and stays empty, unlike an empty domain.
    if (opaque) {
        if (std::any_of(text.begin(), text.end(), forbidden_host))
            return std::nullopt;
        return c0_control_encoded(text);
    }
    auto ascii = domain_to_ascii(utf8_lossy(http::percent_decode(text)));
    // Runs on the decoded text, so "a%2Fb" is refused for its slash, and "%2541", decoded once to
    // "%41", for its percent sign.
    if (!ascii || ascii->empty() || std::any_of(ascii->begin(), ascii->end(), forbidden_domain))
        return std::nullopt;
    if (ends_in_a_number(*ascii))
        return parse_ipv4(*ascii);
    return ascii;
}

}  // namespace pelmora::app
