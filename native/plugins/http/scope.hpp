#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/authority.hpp"

namespace pelmora::plugins::http {

// The HTTP scope of one call: URL patterns, as plain strings or objects with `url`, from the
// command scope and the plug-in's global scope. A pattern names scheme, host and port exactly (a
// "*" in the host matches any characters) and a path glob in which "*" stays within one segment
// and "**" spans any number of them; the query and fragment are not compared.
// A denied pattern wins over any allowed one; a URL that does not parse is refused.
class UrlScope {
public:
    explicit UrlScope(const shell::Access& access);
    bool allows(std::string_view url) const;

    struct Pattern {
        std::string scheme;
        std::string host;
        std::string port;
        std::vector<std::string> path;
    };

private:
    std::vector<Pattern> m_allow;
    std::vector<Pattern> m_deny;
};

}  // namespace pelmora::plugins::http
