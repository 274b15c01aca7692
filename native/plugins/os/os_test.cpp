/*
 * Checks the locale and version helpers with made-up input, then asks for the platform facts
 * through the router. The first two tests call the functions directly and do not depend on the
 * machine. The last one sees the real system, so it compares the constants exactly but checks only
 * the form of the version and the locale.
 */
#include "plugin.hpp"

#include <map>

#include <gtest/gtest.h>

#include "models.hpp"
#include "shell/testing/fake_app.hpp"

using namespace pelmora;
using namespace pelmora::shell;
namespace os = pelmora::plugins::os;

TEST(OsLocale, environment_settings_become_bcp47_tags_in_posix_precedence)
{
    struct Case {
        // The transparent comparator lets find() take the string_view below without building a
        // string first.
        std::map<std::string, std::string, std::less<>> env;
        std::optional<std::string> expected;
    };
    // An empty LC_ALL counts as unset and falls through to LANG, while LC_ALL=POSIX ends the
    // search with no tag even though LANG is set.
    for (const auto& c : std::vector<Case> {
             { { { "LANG", "en_US.UTF-8" } }, "en-US" },
             { { { "LANG", "de_DE@euro" } }, "de-DE" },
             { { { "LANG", "de" } }, "de" },
             { { { "LANG", "en_US.UTF-8" }, { "LC_ALL", "sv_SE.UTF-8" } }, "sv-SE" },
             { { { "LANG", "en_US.UTF-8" }, { "LC_MESSAGES", "nb_NO.UTF-8" } }, "nb-NO" },
             { { { "LANG", "C.UTF-8" } }, std::nullopt },
             { { { "LC_ALL", "POSIX" }, { "LANG", "en_US" } }, std::nullopt },
             { { { "LC_ALL", "" }, { "LANG", "fr_FR" } }, "fr-FR" },
             { {}, std::nullopt },
         }) {
        auto tag = os::locale_from([&](std::string_view name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
        EXPECT_EQ(tag, c.expected);
    }
}

TEST(OsVersion, the_distribution_version_wins_over_the_kernel_release)
{
    // The quotes around the value are not part of the answer; without a VERSION_ID line the kernel
    // release is returned.
    EXPECT_EQ(os::version_from("NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n", "6.1.0"), "12");
    EXPECT_EQ(os::version_from("ID=arch\n", "6.1.0"), "6.1.0");
}

TEST(OsPlugin, answers_the_platform_facts_through_the_router)
{
    fakes::FakeApp app { std::filesystem::temp_directory_path() / "pelmora-os-test" };
    app.mutable_context().authority = fakes::grant({ "plugin:os|platform", "plugin:os|os_type", "plugin:os|family", "plugin:os|exe_extension", "plugin:os|arch",
        "plugin:os|version", "plugin:os|locale" });
    app.router().add_plugin(os::plugin());
    EXPECT_EQ(app.call("plugin:os|platform").value(), "linux");
    EXPECT_EQ(app.call("plugin:os|os_type").value(), "linux");
    EXPECT_EQ(app.call("plugin:os|family").value(), "unix");
    EXPECT_EQ(app.call("plugin:os|exe_extension").value(), "");
    // Ties this test to x86_64.
    EXPECT_EQ(app.call("plugin:os|arch").value(), "x86_64");
    EXPECT_FALSE(app.call("plugin:os|version").value().get<std::string>().empty());
    // Null is a valid answer, since the environment of the test run may set no locale.
    auto locale = app.call("plugin:os|locale").value();
    EXPECT_TRUE(locale.is_null() || locale.is_string());
}
