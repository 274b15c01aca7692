/*
 * Checks that a restart answers null, relaunches the application and gives up the single-instance
 * socket. Each test has its own temporary directory, removed afterwards, so a socket file from one
 * test cannot affect another.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include "plugin.hpp"
#include "plugins/single_instance/plugin.hpp"
#include "shell/testing/fake_app.hpp"

namespace pelmora::plugins::process {
namespace {

using shell::fakes::FakeApp;

std::filesystem::path fresh_root()
{
    // mkdtemp overwrites the X's in place, so it needs a writable buffer; pattern then holds the
    // real name.
    std::string pattern = (std::filesystem::path(testing::TempDir()) / "procXXXXXX").string();
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

struct ProcessPlugin : testing::Test {
    // Must stay before app, which is built from it.
    std::filesystem::path root = fresh_root();
    FakeApp app { root };
    void TearDown() override { std::filesystem::remove_all(root); }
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

TEST_F(ProcessPlugin, restart_gives_up_the_single_instance_socket_first)
{
    // Setup is called directly to bind the socket. Without the check that the file exists, its
    // absence after the restart would prove nothing.
    ASSERT_TRUE(single_instance::plugin({}).setup(app));
    auto socket = *single_instance::socket_path(app.paths());
    ASSERT_TRUE(std::filesystem::exists(socket));
    EXPECT_EQ(app.call("plugin:process|restart"), Json(nullptr));
    EXPECT_TRUE(app.restarted());
    EXPECT_FALSE(std::filesystem::exists(socket));
}

}  // namespace
}  // namespace pelmora::plugins::process
