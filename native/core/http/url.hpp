#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tl/expected.hpp>

namespace pelmora::http {

// Scheme, host and port of an absolute URL, lower-cased, with the scheme's default port filled
// in: "https://api.example:443". Empty when the URL does not parse.
std::string origin_of(std::string_view url);

// The URL's scheme in lower case; empty when the URL does not parse.
std::string scheme_of(std::string_view url);

// The URL's host in lower case, an IPv6 address within its brackets ("[::1]"); empty when the URL
// does not parse.
std::string host_of(std::string_view url);

// application/x-www-form-urlencoded: letters, digits, "*", "-", "." and "_" stay, a space becomes
// "+", every other byte "%XX" (upper-case hexadecimal).
std::string form_encode(std::string_view text);

// One path segment: unreserved characters stay, every other byte becomes "%XX".
std::string encode_path_segment(std::string_view text);

// Parses an absolute URL and appends name=value pairs (form-encoded) to its query, after "&" when
// it has one, else after "?". The error is the URL parser's description.
tl::expected<std::string, std::string> append_query(std::string_view url, const std::vector<std::pair<std::string, std::string>>& pairs);

}  // namespace pelmora::http
