/*
 * Sends good and bad targets through the open command with a launcher that only records them, so
 * no real handler starts. The answers show what was accepted, and the record shows what reached
 * the launcher.
 */
#include <gtest/gtest.h>

#include "plugin.hpp"
#include "shell/testing/fake_app.hpp"

namespace pelmora::plugins::shell_open {
namespace {

class RecordingLauncher final : public opener::Launcher {
public:
    Result<void> open_uri(const std::string& uri) override
    {
        opened.push_back(uri);
        return {};
    }
    Result<void> open_path(const std::filesystem::path& path) override
    {
        // The path converts implicitly to its native string, which is std::string on POSIX.
        opened.push_back(path);
        return {};
    }
    std::vector<std::string> opened;
};

TEST(ShellOpen, opens_links_and_refuses_everything_else)
{
    shell::fakes::FakeApp app(testing::TempDir());
    app.mutable_context().authority = shell::fakes::grant({ "plugin:shell|open" });
    // The test keeps its own reference to read the record afterwards.
    auto launcher = std::make_shared<RecordingLauncher>();
    app.router().add_plugin(plugin(launcher));

    for (auto link : { "https://example.org/x", "HTTP://example.org", "mailto:a@b.c", "tel:+4912" })
        EXPECT_EQ(app.call("plugin:shell|open", { { "path", link } }), Json(nullptr)) << link;
    // These cover a plain path, another scheme, a missing host, an empty host, a blank and a
    // command line.
    for (auto target : { "/usr/bin/xterm", "file:///etc/passwd", "https://", "https:///x", "https://a b", "sh -c id" })
        EXPECT_EQ(app.call("plugin:shell|open", { { "path", target } }),
            fail(std::string("Not allowed to open ") + target + ": only web, mail and telephone links are opened"));
    EXPECT_EQ(app.call("plugin:shell|open", { { "path", "https://a.b" }, { "with", "xdg-open" } }), fail("Opening with a chosen program is not supported"));
    // Only the four links of the first loop were launched; the refused targets and the "with" call
    // never got that far.
    EXPECT_EQ(launcher->opened.size(), 4u);
}

}  // namespace
}  // namespace pelmora::plugins::shell_open
