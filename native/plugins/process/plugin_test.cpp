#include <gtest/gtest.h>

#include "plugin.hpp"
#include "shell/testing/fake_app.hpp"

namespace pelmora::plugins::process {
namespace {

using shell::fakes::FakeApp;

struct ProcessPlugin : testing::Test {
    FakeApp app { testing::TempDir() };
    void SetUp() override
    {
        app.mutable_context().authority = shell::fakes::grant({ "plugin:process|restart", "plugin:process|exit" });
        app.router().add_plugin(plugin());
    }
};

TEST_F(ProcessPlugin, restart_answers_then_relaunches)
{
    EXPECT_EQ(app.call("plugin:process|restart"), Json(nullptr));
    EXPECT_TRUE(app.restarted());
}

TEST_F(ProcessPlugin, exit_passes_the_status_and_defaults_to_zero)
{
    EXPECT_EQ(app.call("plugin:process|exit", { { "code", 3 } }), Json(nullptr));
    EXPECT_EQ(app.exit_code(), 3);
    EXPECT_EQ(app.call("plugin:process|exit"), Json(nullptr));
    EXPECT_EQ(app.exit_code(), 0);
}

TEST_F(ProcessPlugin, a_non_integer_status_is_refused_and_nothing_ends)
{
    EXPECT_EQ(app.call("plugin:process|exit", { { "code", "x" } }), fail("invalid exit code: expected an integer"));
    EXPECT_FALSE(app.exit_code());
}

TEST_F(ProcessPlugin, an_ungranted_command_never_runs)
{
    app.mutable_context().authority = shell::fakes::grant({ "plugin:process|exit" });
    EXPECT_EQ(app.call("plugin:process|restart"), fail("Command plugin:process|restart not allowed by ACL"));
    EXPECT_FALSE(app.restarted());
}

}  // namespace
}  // namespace pelmora::plugins::process
