#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora::shell {

// The policy sent with a page: the configured policy, the local-file server's origin added to the
// directives that name asset sources (img-src, media-src, connect-src), and a script-src
// directive of 'self' followed by the given hash sources. The result keeps the configured form:
// directives joined by "; ", ending with ";". A page's style nonce is added to the style-src and
// style-src-elem directives that do not allow inline styles already: beside 'unsafe-inline' a
// nonce would switch inline styles off for the style elements the interface creates itself.
std::string page_csp(
    std::string_view configured, const std::vector<std::string>& script_sources, std::string_view file_origin, std::string_view style_nonce = {});

}  // namespace pelmora::shell
