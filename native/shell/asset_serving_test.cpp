/*
 * Checks how the content policy is put together and how request paths turn into responses. The
 * policy builder is first tested alone on a literal policy, then through serve_asset with the
 * fixture web files, where the expected policy is assembled from the provider's own hashes. A
 * small in-memory provider covers the nonce, because it needs a page whose exact text is known.
 * The expected policies are compared as whole strings, so directive order and spacing count too.
 */
#include "asset_serving.hpp"

#include <gtest/gtest.h>

#include "csp.hpp"

namespace pelmora::shell::testing {
std::shared_ptr<const AssetProvider> fixture_web_files();
}

using namespace pelmora::shell;

TEST(PageCsp, adds_the_file_origin_to_asset_directives_and_a_script_directive)
{
    // The file origin is expected on img-src, connect-src and media-src, but not on default-src or
    // style-src. The input has no script-src, so one is appended at the end with 'self' and the
    // hashes in the order given.
    auto policy = page_csp("default-src 'self' ipc:; img-src 'self' blob:; style-src 'self'; connect-src 'self'; media-src 'self' data:;",
        { "'sha256-A'", "'sha256-B'" }, "http://127.0.0.1:4000");
    EXPECT_EQ(policy,
        "default-src 'self' ipc:; img-src 'self' blob: http://127.0.0.1:4000; style-src 'self'; "
        "connect-src 'self' http://127.0.0.1:4000; media-src 'self' data: http://127.0.0.1:4000; "
        "script-src 'self' 'sha256-A' 'sha256-B';");
}

TEST(ServeAsset, pages_files_fallback_and_missing_files)
{
    auto assets = pelmora::shell::testing::fixture_web_files();
    const std::string csp = "default-src 'self'; media-src 'self';";
    struct Case {
        std::string path;
        int status;
        std::string mime;
        // True when the index page is expected: the response must then carry a policy and the
        // page's body, and otherwise no policy at all.
        bool page;
    };
    // "/app/horses/42" has no extension and falls back to the index page, while the two missing
    // files have one and must stay 404 instead of answering HTML to a script or image request.
    for (const auto& c : std::vector<Case> {
             { "/", 200, "text/html", true },
             { "/index.html", 200, "text/html", true },
             { "/app/horses/42", 200, "text/html", true },
             { "/_app/entry.js", 200, "text/javascript", false },
             { "/_app/style.css", 200, "text/css", false },
             { "/_app/version.json", 200, "application/json", false },
             { "/_app/missing.js", 404, "text/plain", false },
             { "/images/missing.png", 404, "text/plain", false },
         }) {
        auto response = serve_asset(*assets, c.path, csp, "http://127.0.0.1:4000");
        EXPECT_EQ(response.status, c.status) << c.path;
        EXPECT_EQ(response.mime_type, c.mime) << c.path;
        EXPECT_EQ(response.csp.has_value(), c.page) << c.path;
        if (c.page) {
            std::string scripts = "script-src 'self'";
            for (const auto& h : assets->script_hashes())
                scripts += " " + h;
            // The shared script hashes come first and the page's inline ones after them, the order
            // in which serve_asset joins them.
            for (const auto& h : *assets->page_hashes("/index.html"))
                scripts += " " + h;
            EXPECT_EQ(*response.csp, "default-src 'self'; media-src 'self' http://127.0.0.1:4000; " + scripts + ";");
            // Holds only while the fixture page has no nonce placeholder, since filling one would
            // change the body.
            EXPECT_EQ(response.body, *assets->get("/index.html"));
        }
    }
}

namespace {

// One page whose inline style element carries the nonce placeholder (twice, as a page may).
class StyledPage : public AssetProvider {
public:
    std::optional<std::string> get(std::string_view path) const override
    {
        if (path != "/index.html")
            return std::nullopt;
        return std::string("<style nonce=\"__PELMORA_STYLE_NONCE__\"></style><style nonce=\"__PELMORA_STYLE_NONCE__\"></style>");
    }
    std::vector<std::string> paths() const override { return { "/index.html" }; }
    const std::vector<std::string>& script_hashes() const override { return none_; }
    // Null means that the page has no inline script hashes; serve_asset then adds none, which
    // leaves script-src with 'self' alone.
    const std::vector<std::string>* page_hashes(std::string_view) const override { return nullptr; }

private:
    std::vector<std::string> none_;
};

std::string nonce_in(const std::string& page)
{
    // 7 is the length of the searched text, so `start` is the first character of the value. The
    // page must contain a nonce attribute.
    auto start = page.find("nonce=\"") + 7;
    return page.substr(start, page.find('"', start) - start);
}

}  // namespace

TEST(ServeAsset, fills_the_style_nonce_anew_for_each_page_and_names_it_where_inline_styles_are_not_allowed)
{
    StyledPage assets;
    const std::string csp = "default-src 'self'; style-src 'self'; style-src-elem 'self' 'unsafe-inline';";
    auto first = serve_asset(assets, "/", csp, "");
    auto second = serve_asset(assets, "/", csp, "");

    auto nonce = nonce_in(first.body);
    // 18 random bytes are 144 bits, and at six bits per character that makes 24 characters.
    EXPECT_EQ(nonce.size(), 24u);
    EXPECT_EQ(first.body.find("__PELMORA_STYLE_NONCE__"), std::string::npos);
    EXPECT_EQ(first.body, "<style nonce=\"" + nonce + "\"></style><style nonce=\"" + nonce + "\"></style>");
    EXPECT_NE(nonce_in(second.body), nonce);
    // The nonce joins style-src but not style-src-elem: browsers ignore 'unsafe-inline' in a
    // directive that also lists a nonce, so adding it there would block the inline styles that the
    // directive allows.
    EXPECT_EQ(*first.csp, "default-src 'self'; style-src 'self' 'nonce-" + nonce + "'; style-src-elem 'self' 'unsafe-inline'; script-src 'self';");
}
