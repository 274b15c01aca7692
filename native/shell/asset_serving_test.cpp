#include "asset_serving.hpp"

#include <gtest/gtest.h>

#include "csp.hpp"

namespace pelmora::shell::testing {
std::shared_ptr<const AssetProvider> fixture_web_files();
}

using namespace pelmora::shell;

TEST(PageCsp, adds_the_file_origin_to_asset_directives_and_a_script_directive)
{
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
        bool page;
    };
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
            for (const auto& h : *assets->page_hashes("/index.html"))
                scripts += " " + h;
            EXPECT_EQ(*response.csp, "default-src 'self'; media-src 'self' http://127.0.0.1:4000; " + scripts + ";");
            EXPECT_EQ(response.body, *assets->get("/index.html"));
        }
    }
}
