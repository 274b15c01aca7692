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
        app.mutable_context().authority = shell::fakes::grant({ "plugin:process|restart" });
        app.router().add_plugin(plugin());
    }
};

TEST_F(ProcessPlugin, restart_answers_then_relaunches)
{
    EXPECT_EQ(app.call("plugin:process|restart"), Json(nullptr));
    EXPECT_TRUE(app.restarted());
}

}  // namespace
}  // namespace pelmora::plugins::process
