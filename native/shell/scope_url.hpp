#pragma once

#include <string_view>
#include <vector>

#include "authority.hpp"
#include "core/json.hpp"

namespace pelmora::shell {

// A URL pattern such as "https://host/feeds/blog/*.json" against a URL: scheme and host must be
// equal (ignoring case), the ports equal (the scheme's default when absent), and the path must
// match the pattern's path, in which "*" (and "**") stands for any characters, "/" included. The
// query and fragment are not compared. URLs and patterns are read by libcurl's parser, so user
// information, percent-encoding and dot segments cannot disguise the host or the path.
bool url_pattern_match(std::string_view pattern, std::string_view url);

// A glob over the whole URL text ("mailto:*", "https://*"): "*" matches any characters.
bool url_glob_match(std::string_view pattern, std::string_view url);

// An HTTP scope: allowed and denied entries {"url": pattern} (or plain strings).
class UrlScope {
public:
    UrlScope(std::vector<Json> allow, std::vector<Json> deny);
    static UrlScope from_access(const Access& access);

    // A denied match refuses; otherwise an allowed match admits.
    bool allows(std::string_view url) const;

private:
    std::vector<Json> m_allow;
    std::vector<Json> m_deny;
};

}  // namespace pelmora::shell
