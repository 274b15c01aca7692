// The browser-rules URL parser and its host parser, which decide where a deep link or a link from
// the backend leads. The first byte of the input picks what is read: a whole URL, a host of a web
// scheme, or an opaque host; the rest is the text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/whatwg_host.hpp"
#include "app/whatwg_url.hpp"
#include "fuzz_check.hpp"

using namespace pelmora;
using pelmora::fuzz::require;

namespace {

bool printable_ascii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

bool has_upper_case(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

void check_url(std::string_view input)
{
    auto url = app::serialize_absolute_url(input);
    if (!url)
        return;
    // Everything outside printable ASCII is percent-encoded, and the host is in ASCII.
    require(printable_ascii(*url), "a serialised URL is printable ASCII");
    require(app::serialize_absolute_url(*url) == url, "a serialised URL reads back as itself");
}

void check_host(std::string_view input, bool opaque)
{
    auto host = app::parse_url_host(input, opaque);
    if (!host)
        return;
    require(printable_ascii(*host), "a host is printable ASCII");
    require(app::parse_url_host(*host, opaque) == host, "a parsed host reads back as itself");
    if (!opaque) {
        require(!host->empty(), "a web host is never empty");
        require(!has_upper_case(*host), "a web host is in lower case");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        check_url(text);
        break;
    case 1:
        check_host(text, false);
        break;
    default:
        check_host(text, true);
        break;
    }
    return 0;
}
