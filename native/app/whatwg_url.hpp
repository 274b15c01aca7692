#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelmora::app {

// Parses `input` as an absolute URL by the rules that browsers follow (the WHATWG URL standard,
// without a base URL) and answers its serialisation: the scheme and the hosts of web schemes in
// lower case, default ports dropped, dot segments resolved, characters outside each component's
// set percent-encoded. Answers nullopt for what a browser would refuse to parse: no scheme, a web
// URL without a host, a forbidden character in a host, a bad port or IP address.
std::optional<std::string> serialize_absolute_url(std::string_view input);

}  // namespace pelmora::app
