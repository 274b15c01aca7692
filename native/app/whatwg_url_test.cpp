/*
 * Checks serialize_absolute_url through two tables: inputs paired with the exact text they must
 * serialise to, and inputs that must answer nullopt. Most rows exercise one rule, so a new rule is
 * best covered by a new row.
 */
#include "app/whatwg_url.hpp"

#include <gtest/gtest.h>

using pelmora::app::serialize_absolute_url;

TEST(WhatwgUrl, absolute_urls_read_as_browsers_serialise_them)
{
    const std::vector<std::pair<const char*, const char*>> cases {
        { "pelmora://shared-analysis?token=ABCDEF", "pelmora://shared-analysis?token=ABCDEF" },
        // Only the scheme is lower-cased in a link of our own scheme: its host is opaque.
        { "PELMORA://Shared-Analysis/a/./b/../c?x=1 2#f g", "pelmora://Shared-Analysis/a/c?x=1%202#f%20g" },
        { "  \tpelmora://h/\npath  ", "pelmora://h/path" },
        { "HTTPS://WWW.Example.COM:443/a\\b/../c?q='a'#x", "https://www.example.com/a/c?q=%27a%27#x" },
        { "http:example.com", "http://example.com/" },
        { "https://user:p@ss@h/", "https://user:p%40ss@h/" },
        { "https://h:08080/", "https://h:8080/" },
        { "http://0x7f.1/", "http://127.0.0.1/" },
        { "http://[0:0::1]:80/", "http://[::1]/" },
        { "http://[::ffff:1.2.3.4]/", "http://[::ffff:102:304]/" },
        { "http://[1:0:0:2:0:0:0:3]/", "http://[1:0:0:2::3]/" },
        { "file:///C|/x/../..", "file:///C:/" },
        { "file://localhost/etc", "file:///etc" },
        { "file:c:\\x", "file:///c:/x" },
        { "pelmora:/.//x", "pelmora:/.//x" },
        { "pelmora:opaque path?q", "pelmora:opaque path?q" },
        { "pelmora://", "pelmora://" },
        { "pelmora://@h", "pelmora://h" },
        { "pelmora://h:0/", "pelmora://h:0/" },
        { "web+demo://a%zz/b%zz", "web+demo://a%zz/b%zz" },
        { "http://faß.de/", "http://xn--fa-hia.de/" },
        { "http://EX%41mple.com./", "http://example.com./" },
        { "https://h/a b{}`^", "https://h/a%20b%7B%7D%60^" },
        { "pelmora://h/ü?ü#ü", "pelmora://h/%C3%BC?%C3%BC#%C3%BC" },
        { "http://h/%2e%2E/x/%2e", "http://h/x/" },
        { "pelmora://h?", "pelmora://h?" },
        { "pelmora://h#", "pelmora://h#" },
        { "mailto:a@b.c", "mailto:a@b.c" },
        { "data:text/plain,hi there", "data:text/plain,hi there" },
    };
    for (const auto& [input, expected] : cases) {
        // Adds the input to a failure's message, since all rows share one assertion line.
        SCOPED_TRACE(input);
        // Comparing whole optionals turns an unexpected refusal into a failed row without
        // dereferencing nullopt.
        EXPECT_EQ(serialize_absolute_url(input), std::optional<std::string>(expected));
    }
}

TEST(WhatwgUrl, what_browsers_refuse_does_not_parse)
{
    for (const char* input : { "", "5", "noscheme", "/relative/path", "1http://x", "http://", "https://h:65536/", "https://h:8a/", "http://a|b/",
             "pelmora://a b/", "pelmora://a<b/", "http://1.2.3.4.5/", "http://256.1.1.1/", "http://1.2.3.4294967296/", "pelmora://:80/", "pelmora://user@/x",
             "http://[zz]/", "http://[::1%eth0]/", "http://%00h/" }) {
        SCOPED_TRACE(input);
        EXPECT_EQ(serialize_absolute_url(input), std::nullopt);
    }
}
