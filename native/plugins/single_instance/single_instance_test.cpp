/*
 * Tests the hand-over between launches with real processes: the fixture sets the plug-in up inside
 * the test process as the running instance, and the probe program plays the other launch. The
 * probe's exit status tells the outcome, 0 for handed over and 3 for carried on by itself.
 * Received launches arrive on another thread, so they are collected in `Launches`, and a test
 * waits for the expected count before it reads them.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "plugin.hpp"
#include "shell/testing/fake_app.hpp"
#include "shell/testing/temp_folder.hpp"
#include "socket.hpp"

namespace pelmora::plugins::single_instance {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using shell::fakes::FakeApp;

// Runs the probe as a second launch in `cwd` and answers its exit status.
int launch_probe(const fs::path& root, const fs::path& cwd, std::vector<std::string> args)
{
    // The root goes first because the probe takes argv[1] as its application root and passes only
    // what follows on as the launch's arguments.
    std::vector<std::string> argv_text { PELMORA_SINGLE_INSTANCE_PROBE, root.string() };
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    // These pointers aim into `argv_text`, which must not change from here on. They are built
    // before the fork because the test process has a listener thread: the child then only changes
    // directory and executes.
    std::vector<char*> argv;
    for (auto& arg : argv_text)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    // Statuses 90 and 91 differ from the probe's own 0 to 3, so a failed chdir or exec shows up in
    // the comparison.
    if (pid == 0) {
        if (::chdir(cwd.c_str()) != 0)
            ::_exit(90);
        ::execv(argv[0], argv.data());
        ::_exit(91);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A probe killed by a signal has no exit status and counts as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Collects the launches the running instance receives. `mutex` guards `seen`, and the object must
// outlive the instance, since the callback keeps a pointer to it.
struct Launches {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::vector<std::string>, std::string>> seen;

    SecondLaunch callback()
    {
        return [this](shell::AppHandle&, std::vector<std::string> args, std::string cwd) {
            std::lock_guard lock(mutex);
            seen.emplace_back(std::move(args), std::move(cwd));
            changed.notify_all();
        };
    }
    // Answers false when fewer than `count` launches came within 10 s. The predicate is checked
    // first, so launches that arrived before the call count too.
    bool wait_for(std::size_t count)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, [&] { return seen.size() >= count; });
    }
};

struct SingleInstance : testing::Test {
    fs::path root = shell::fakes::fresh_folder("si");
    fs::path elsewhere = root / "elsewhere";
    Launches launches;

    void SetUp() override { fs::create_directories(elsewhere); }
    void TearDown() override { fs::remove_all(root); }

    // The plug-in object ends with this call, while the hold on the socket lies in the app's
    // state; the caller therefore keeps the returned app for as long as the instance should run.
    std::unique_ptr<FakeApp> first_instance()
    {
        auto app = std::make_unique<FakeApp>(root);
        auto plugin = single_instance::plugin(launches.callback());
        EXPECT_TRUE(plugin.setup(*app));
        return app;
    }
};

TEST_F(SingleInstance, a_second_launch_hands_its_arguments_and_directory_over_and_ends)
{
    auto running = first_instance();
    EXPECT_EQ(launch_probe(root, elsewhere, { "/opt/pelmora/pelmora", "--flag", "pelmora://shared-analysis?token=ab" }), 0);
    ASSERT_TRUE(launches.wait_for(1));
    EXPECT_EQ(launches.seen[0].first, std::vector<std::string>({ "/opt/pelmora/pelmora", "--flag", "pelmora://shared-analysis?token=ab" }));
    // The probe's directory is compared in its resolved form, as the temporary folder may be
    // reached through a symbolic link.
    EXPECT_EQ(launches.seen[0].second, fs::canonical(elsewhere).string());

    // A second hand-over shows that the listener goes on after serving one launch.
    EXPECT_EQ(launch_probe(root, elsewhere, { "/opt/pelmora/pelmora" }), 0);
    EXPECT_TRUE(launches.wait_for(2));
}

TEST_F(SingleInstance, without_a_running_instance_the_launch_goes_on_and_listens)
{
    EXPECT_EQ(launch_probe(root, elsewhere, { "/opt/pelmora/pelmora" }), 3);
    // The probe listened until it ended; the next first instance takes its place.
    auto running = first_instance();
    EXPECT_EQ(launch_probe(root, elsewhere, { "pelmora://x" }), 0);
    ASSERT_TRUE(launches.wait_for(1));
    EXPECT_EQ(launches.seen[0].first, std::vector<std::string>({ "pelmora://x" }));
}

TEST_F(SingleInstance, an_automated_launch_stays_although_an_instance_answers)
{
    auto running = first_instance();
    // A driver expects the process it started: the probe stays (status 3) and hands nothing over.
    EXPECT_EQ(launch_probe(root, elsewhere, { "/opt/pelmora/pelmora", "--automation" }), 3);
    EXPECT_TRUE(launches.seen.empty());
}

TEST_F(SingleInstance, a_released_instance_lets_the_next_launch_run)
{
    auto running = first_instance();
    auto instance = running->state().try_get<Instance>();
    ASSERT_TRUE(instance);
    instance->release();
    EXPECT_FALSE(fs::exists(*socket_path(running->paths())));
    EXPECT_EQ(launch_probe(root, elsewhere, { "/opt/pelmora/pelmora" }), 3);
    EXPECT_TRUE(launches.seen.empty());
}

TEST_F(SingleInstance, a_stale_socket_file_is_recovered)
{
    auto socket = *socket_path(FakeApp(root).paths());
    fs::create_directories(socket.parent_path());
    {
        // Leaving this block drops the descriptor, but the file of a bound socket stays on disk,
        // just as a dead instance leaves it.
        auto stale = unix_socket::listen_on(socket);
        ASSERT_TRUE(stale);
    }
    ASSERT_TRUE(fs::exists(socket));
    auto running = first_instance();
    EXPECT_EQ(launch_probe(root, elsewhere, { "a" }), 0);
    EXPECT_TRUE(launches.wait_for(1));
}

TEST_F(SingleInstance, a_malformed_message_is_ignored_and_the_listener_keeps_serving)
{
    auto running = first_instance();
    auto socket = *socket_path(running->paths());
    // In turn: no JSON at all, an argument that is not a string, and a missing working directory.
    for (std::string junk : { "not json", R"({"args":[1],"cwd":"/"})", R"({"args":["a"]})" }) {
        auto connection = unix_socket::connect_to(socket);
        ASSERT_TRUE(connection);
        unix_socket::write_all(connection->get(), junk);
        ::shutdown(connection->get(), SHUT_WR);
        // Shutting the write side marks the end of the message; the listener then closes without
        // an answer, which reads as an empty string.
        EXPECT_EQ(unix_socket::read_all(connection->get(), 64), std::string()) << junk;
    }
    EXPECT_TRUE(forward(socket, { "b" }, "/"));
    ASSERT_TRUE(launches.wait_for(1));
    // Only the valid launch reached the callback; the three malformed ones left no entry.
    EXPECT_EQ(launches.seen.size(), 1u);
}

}  // namespace
}  // namespace pelmora::plugins::single_instance
