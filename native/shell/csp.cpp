/*
 * Builds the Content-Security-Policy of a page from the configured one. page_csp cuts the
 * configured text at semicolons and copies each directive, adding the file origin or the style
 * nonce where the two predicates accept it. Script sources take another path: a configured
 * script-src is dropped, and one made of 'self' and the given sources is put last.
 */
#include "csp.hpp"

#include <array>

namespace pelmora::shell {
namespace {

std::string_view trim(std::string_view text)
{
    const auto blank = " \t\r\n";
    auto first = text.find_first_not_of(blank);
    if (first == std::string_view::npos)
        return {};
    auto last = text.find_last_not_of(blank);
    return text.substr(first, last - first + 1);
}

bool names_asset_sources(std::string_view directive)
{
    constexpr std::array<std::string_view, 3> names { "img-src", "media-src", "connect-src" };
    // A directive without values has no space; find then gives npos and substr takes the whole
    // text as the name.
    auto name = directive.substr(0, directive.find(' '));
    for (auto candidate : names) {
        if (name == candidate)
            return true;
    }
    return false;
}

bool takes_style_nonce(std::string_view directive)
{
    auto name = directive.substr(0, directive.find(' '));
    // Browsers ignore 'unsafe-inline' in a directive that also carries a nonce, so adding one
    // there would block the inline styles that the policy allows.
    return (name == "style-src" || name == "style-src-elem") && directive.find("'unsafe-inline'") == std::string_view::npos;
}

}  // namespace

std::string page_csp(std::string_view configured, const std::vector<std::string>& script_sources, std::string_view file_origin, std::string_view style_nonce)
{
    std::vector<std::string> directives;
    while (!configured.empty()) {
        auto end = configured.find(';');
        auto directive = trim(configured.substr(0, end));
        // The last directive may have no semicolon. npos + 1 would wrap to 0 and hand back the
        // same text, so the loop would never end.
        configured = end == std::string_view::npos ? std::string_view {} : configured.substr(end + 1);
        // A trailing or doubled semicolon leaves an empty piece, which would otherwise end up as a
        // stray "; " in the result.
        if (directive.empty())
            continue;
        // A configured script-src would be replaced by ours; the configuration has none.
        if (directive.substr(0, directive.find(' ')) == "script-src")
            continue;
        std::string text(directive);
        if (!file_origin.empty() && names_asset_sources(directive))
            text.append(" ").append(file_origin);
        if (!style_nonce.empty() && takes_style_nonce(directive))
            text.append(" 'nonce-").append(style_nonce).append("'");
        directives.push_back(std::move(text));
    }
    // Added whatever the configuration holds: an empty policy with no sources still gives
    // "script-src 'self';".
    std::string scripts = "script-src 'self'";
    for (const auto& source : script_sources)
        scripts.append(" ").append(source);
    directives.push_back(std::move(scripts));

    std::string policy;
    for (const auto& directive : directives) {
        if (!policy.empty())
            policy.append("; ");
        policy.append(directive);
    }
    policy.append(";");
    return policy;
}

}  // namespace pelmora::shell
