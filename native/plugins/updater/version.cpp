/*
 * Parses version texts by the rules of semantic versioning and orders them. `parse` cuts the text
 * from the outside in: an optional v, the build part, the pre-release, then the three numbers.
 * `compare` relies on what `parse` has checked, above all that numeric identifiers have no leading
 * zeros.
 */
#include "version.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace pelmora::plugins::updater {
namespace {

// The `unsigned char` parameter matters: `isdigit` is undefined for the negative values a plain
// char can hold.
bool all_digits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::optional<unsigned long long> number(std::string_view text)
{
    // Numeric identifiers carry no leading zero.
    if (!all_digits(text) || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    unsigned long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for the type ends here as no value, not as a wrapped one.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Empty parts are kept, so "1..2" gives three parts and an empty text gives one; the callers then
// refuse the empty part.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

bool identifier(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

}  // namespace

std::optional<Version> Version::parse(std::string_view text)
{
    if (!text.empty() && (text[0] == 'v' || text[0] == 'V'))
        text.remove_prefix(1);
    // Taken off first because a build part may itself hold a dash, as in 1.0.0+a-b. It is checked,
    // then dropped, and plays no part in `compare`.
    if (auto plus = text.find('+'); plus != std::string_view::npos) {
        auto build = split(text.substr(plus + 1), '.');
        if (!std::all_of(build.begin(), build.end(), identifier))
            return std::nullopt;
        text = text.substr(0, plus);
    }
    Version version;
    // Only the first dash separates: 1.0.0-x-y.1 has the identifiers "x-y" and "1".
    if (auto dash = text.find('-'); dash != std::string_view::npos) {
        for (auto part : split(text.substr(dash + 1), '.')) {
            if (!identifier(part) || (all_digits(part) && !number(part)))
                return std::nullopt;
            version.prerelease.emplace_back(part);
        }
        text = text.substr(0, dash);
    }
    auto core = split(text, '.');
    if (core.size() != 3)
        return std::nullopt;
    auto major = number(core[0]), minor = number(core[1]), patch = number(core[2]);
    if (!major || !minor || !patch)
        return std::nullopt;
    version.major = *major;
    version.minor = *minor;
    version.patch = *patch;
    return version;
}

int Version::compare(const Version& other) const
{
    for (auto [a, b] : { std::pair { major, other.major }, { minor, other.minor }, { patch, other.patch } })
        if (a != b)
            return a < b ? -1 : 1;
    // A pre-release comes before its release.
    if (prerelease.empty() || other.prerelease.empty())
        return prerelease.empty() == other.prerelease.empty() ? 0 : (prerelease.empty() ? 1 : -1);
    for (std::size_t i = 0; i < std::min(prerelease.size(), other.prerelease.size()); ++i) {
        const auto &a = prerelease[i], &b = other.prerelease[i];
        if (a == b)
            continue;
        const bool a_num = all_digits(a), b_num = all_digits(b);
        // Without leading zeros the longer number is the larger: "2" is shorter than "11" and so
        // comes first. At equal length text order is numeric order.
        if (a_num && b_num)
            return a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : (a < b ? -1 : 1);
        // Numbers come before words: alpha.1 is older than alpha.beta.
        if (a_num != b_num)
            return a_num ? -1 : 1;
        return a < b ? -1 : 1;
    }
    // All shared identifiers are equal, so the shorter list comes first: alpha before alpha.1.
    return prerelease.size() == other.prerelease.size() ? 0 : (prerelease.size() < other.prerelease.size() ? -1 : 1);
}

}  // namespace pelmora::plugins::updater
