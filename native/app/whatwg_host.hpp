#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelmora::app {

// The host of a URL's authority as browsers serialise it, or nullopt when they refuse it. An
// `opaque` host (of a scheme that browsers do not know) keeps its text, with controls and
// non-ASCII bytes percent-encoded; any other is an IPv6 address in brackets, an IPv4 address or a
// domain in ASCII lower case.
std::optional<std::string> parse_url_host(std::string_view text, bool opaque);

}  // namespace pelmora::app
