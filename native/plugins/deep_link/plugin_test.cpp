/*
 * Runs the plug-in inside a fake application and checks the three ways URLs come out: the
 * get_current answer, the native subscribers and the event to the page. The fixture leaves
 * starting to each test, because the launch arguments must be known before set-up. The last test
 * calls the scheme and argument helpers directly, without an application.
 */
#include <gtest/gtest.h>

#include "deep_links.hpp"
#include "plugin.hpp"
#include "shell/testing/fake_app.hpp"

namespace pelmora::plugins::deep_link {
namespace {

using shell::fakes::FakeApp;

struct DeepLinkPlugin : testing::Test {
    FakeApp app { testing::TempDir() };
    void start(std::vector<std::string> arguments)
    {
        // Permission and arguments go in before setup_plugins, because set-up reads the arguments
        // once and does not look again.
        app.mutable_context().authority = shell::fakes::grant({ "plugin:deep-link|get_current" });
        app.set_arguments(std::move(arguments));
        app.router().add_plugin(plugin());
        ASSERT_TRUE(app.router().setup_plugins(app));
    }
};

TEST_F(DeepLinkPlugin, get_current_answers_the_launch_urls_in_order)
{
    // Two arguments survive. The path, the flag and the https URL match no scheme, and the bare
    // "pelmora" has no colon after it.
    start({ "/opt/pelmora/pelmora", "--automation", "pelmora://shared-analysis?token=ab", "https://example.org", "PELMORA://x", "pelmora" });
    EXPECT_EQ(app.call("plugin:deep-link|get_current"), Json({ "pelmora://shared-analysis?token=ab", "PELMORA://x" }));
}

TEST_F(DeepLinkPlugin, a_launch_without_urls_answers_null)
{
    start({ "/opt/pelmora/pelmora" });
    EXPECT_EQ(app.call("plugin:deep-link|get_current"), Json(nullptr));
}

TEST_F(DeepLinkPlugin, opened_urls_reach_subscribers_and_the_page)
{
    start({ "/opt/pelmora/pelmora" });
    auto links = app.state().try_get<DeepLinks>();
    ASSERT_TRUE(links);
    std::vector<std::string> heard;
    links->on_open_url([&](const auto& urls) { heard = urls; });
    links->open_urls({ "pelmora://a" });
    EXPECT_EQ(heard, std::vector<std::string>({ "pelmora://a" }));
    // One event, not two: with no launch URLs, set-up skips open_urls, so just the call above
    // emitted.
    ASSERT_EQ(app.events().size(), 1u);
    EXPECT_EQ(app.events()[0].first, "deep-link://new-url");
    EXPECT_EQ(app.events()[0].second, Json({ "pelmora://a" }));
    EXPECT_EQ(app.call("plugin:deep-link|get_current"), Json({ "pelmora://a" }));
}

TEST(DeepLinkSchemes, come_from_the_desktop_configuration_else_pelmora)
{
    EXPECT_EQ(configured_schemes(Json()), std::vector<std::string>({ "pelmora" }));
    // The "mobile" entry shows that schemes outside "desktop" are left out.
    auto config = Json::parse(R"({"desktop":[{"schemes":["pelmora","other"]}],"mobile":[{"scheme":["x"]}]})");
    EXPECT_EQ(configured_schemes(config), std::vector<std::string>({ "pelmora", "other" }));
    EXPECT_EQ(launch_urls({ "other:thing", "otherwise:no" }, configured_schemes(config)), std::vector<std::string>({ "other:thing" }));
}

}  // namespace
}  // namespace pelmora::plugins::deep_link
