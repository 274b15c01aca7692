#pragma once

#include <string>
#include <string_view>

namespace pelmora::http {

// The MD5 digest (RFC 1321) of `bytes` in standard Base64 with padding: the value of a
// Content-MD5 header (24 characters).
std::string content_md5(std::string_view bytes);

}  // namespace pelmora::http
