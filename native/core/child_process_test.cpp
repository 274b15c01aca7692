/*
 * Starts real programs through Child and run, and checks their output, wait status, start errors
 * and signals. Where a result depends on the child being over already, a helper waits for its end
 * but leaves it unreaped. The last two tests change state of the whole test process, the subreaper
 * flag and the signal dispositions, which would disturb a test running beside them on another
 * thread.
 */
#include "core/child_process.hpp"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

using namespace pelmora::process;

namespace {

SpawnOptions shell(std::string script) { return SpawnOptions { "/bin/sh", { "-c", std::move(script) } }; }

// Blocks until the child has ended without reaping it, so a release still finds it unreaped.
void wait_until_ended(pid_t pid)
{
    siginfo_t info {};
    // A failed assertion returns from this helper only; the calling test goes on.
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT), 0);
}

}  // namespace

TEST(ChildProcess, run_collects_both_outputs_beyond_a_pipe_buffer)
{
    // 300 KB on each stream: a reader that drained them one after the other would deadlock.
    auto output = run(shell("head -c 300000 /dev/zero; head -c 300000 /dev/zero >&2; printf end >&2; exit 3"));
    ASSERT_TRUE(output) << output.error().message();
    EXPECT_EQ(output->out.size(), 300000u);
    EXPECT_EQ(output->err.size(), 300003u);
    EXPECT_EQ(output->err.substr(300000), "end");
    EXPECT_FALSE(exited_successfully(output->status));
    EXPECT_EQ(describe_status(output->status), "exit status: 3");
}

TEST(ChildProcess, standard_input_is_connected_to_nothing)
{
    // `in` keeps its default, Stdio::Null, so cat reads /dev/null and ends at once. With an
    // inherited input it could wait forever.
    auto output = run(SpawnOptions { "cat" });
    ASSERT_TRUE(output);
    EXPECT_EQ(output->out, "");
    EXPECT_TRUE(exited_successfully(output->status));
}

TEST(ChildProcess, a_missing_program_is_not_found_by_path_or_by_name)
{
    auto by_path = Child::spawn(SpawnOptions { "/nonexistent/pelmora-missing" });
    ASSERT_FALSE(by_path);
    EXPECT_EQ(by_path.error().value(), ENOENT);

    // A name without "/" goes through the folder lookup, which fails before any process is made.
    SpawnOptions by_name { "sh" };
    by_name.search_path = "/nonexistent-a:/nonexistent-b";
    auto missing = Child::spawn(by_name);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().value(), ENOENT);

    // The lookup has to pass over the missing folder and go on to /bin.
    by_name.search_path = "/nonexistent-a:/bin";
    by_name.args = { "-c", "exit 0" };
    // The temporary Child is released at the end of this statement, so the shell may be killed
    // before it exits; only the start is checked.
    EXPECT_TRUE(Child::spawn(by_name));
}

TEST(ChildProcess, releasing_a_running_child_kills_and_reaps_it)
{
    auto child = Child::spawn(SpawnOptions { "/bin/sleep", { "100" } });
    ASSERT_TRUE(child);
    // Copied first, because release() sets the stored id to -1.
    pid_t pid = child->pid();
    auto status = child->release();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFSIGNALED(*status));
    EXPECT_EQ(describe_status(*status), "signal: 9 (SIGKILL)");
    // Reaped: the process id no longer names a process of ours.
    EXPECT_EQ(::kill(pid, 0), -1);
}

TEST(ChildProcess, releasing_an_ended_child_sends_no_signal)
{
    auto child = Child::spawn(shell("exit 0"));
    ASSERT_TRUE(child);
    // Without this wait, release() could find the shell still running and kill it, and the status
    // would be a signal.
    wait_until_ended(child->pid());
    auto status = child->release();
    ASSERT_TRUE(status);
    EXPECT_TRUE(exited_successfully(*status));
}

TEST(ChildProcess, read_exact_stops_at_the_end_of_the_stream)
{
    auto child = Child::spawn(shell("printf abcde"));
    ASSERT_TRUE(child);
    Fd out = child->take_stdout();
    char buffer[4];
    // Five bytes are read in fours: the first call fills the buffer with "abcd", the second gets
    // "e" and then the end of the stream, which is a short count and not an error.
    EXPECT_EQ(read_exact(out.get(), buffer, 4).value(), 4u);
    EXPECT_EQ(read_exact(out.get(), buffer, 4).value(), 1u);
    EXPECT_EQ(buffer[0], 'e');
    EXPECT_TRUE(exited_successfully(child->wait().value()));
}

TEST(ChildProcess, writing_to_a_child_that_has_gone_answers_epipe_without_a_signal)
{
    // The test process keeps SIGPIPE's default, which would end it at the write.
    SpawnOptions options = shell("exit 0");
    options.in = Stdio::Pipe;
    auto child = Child::spawn(options);
    ASSERT_TRUE(child);
    // The pipe has lost its last reader once the child is over. Earlier, the five bytes would fit
    // in the pipe's buffer and the write would succeed.
    wait_until_ended(child->pid());
    EXPECT_EQ(write_to_pipe(child->stdin_pipe().get(), "fps=3"), std::errc::broken_pipe);
    sigset_t pending;
    ASSERT_EQ(sigpending(&pending), 0);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
}

TEST(ChildProcess, a_child_ends_when_the_process_that_started_it_is_killed)
{
    // This test adopts the orphan, so that it can tell how the orphan ended.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // A process in between is needed, since the one that started the sleeper has to be killed and
    // the test must live on to see the result.
    const pid_t starter = ::fork();
    ASSERT_GE(starter, 0);
    if (starter == 0) {
        ::close(ends[0]);
        auto child = Child::spawn(SpawnOptions { "/bin/sleep", { "60" } });
        const pid_t pid = child ? child->pid() : -1;
        if (::write(ends[1], &pid, sizeof pid) != sizeof pid)
            ::_exit(1);
        // Never leaving this block keeps `child` alive; its destructor would kill the sleeper
        // itself and the test would prove nothing.
        for (;;)
            ::pause();
    }
    ::close(ends[1]);
    pid_t sleeper = -1;
    ASSERT_EQ(::read(ends[0], &sleeper, sizeof sleeper), static_cast<ssize_t>(sizeof sleeper));
    ::close(ends[0]);
    // -1 reports a failed spawn. Handed to kill or waitpid, it would address many processes
    // instead of one.
    ASSERT_GT(sleeper, 0);

    ::kill(starter, SIGKILL);
    int status = 0;
    // Once the starter is reaped, the sleeper has been handed to this process, so the waitpid
    // calls below can find it.
    ASSERT_EQ(::waitpid(starter, &status, 0), starter);
    pid_t ended = 0;
    // At most 500 waits of 10 ms, about 5 seconds, far below the sleeper's 60, so its normal end
    // cannot be mistaken for the kill.
    for (int tries = 0; tries < 500 && ended == 0; ++tries) {
        ended = ::waitpid(sleeper, &status, WNOHANG);
        if (ended == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ended == 0) {
        ::kill(sleeper, SIGKILL);
        ::waitpid(sleeper, &status, 0);
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    ASSERT_EQ(ended, sleeper) << "the child outlived the process that started it";
    EXPECT_EQ(describe_status(status), "signal: 9 (SIGKILL)");
}

TEST(ChildProcess, a_child_gets_default_signals_but_keeps_those_ignored)
{
    // The application ignores SIGPIPE and installs handlers; another ignored signal is inherited.
    struct sigaction handler { };
    handler.sa_handler = [](int) {};
    struct sigaction ignore { };
    ignore.sa_handler = SIG_IGN;
    struct sigaction saved[3] {};
    ASSERT_EQ(::sigaction(SIGUSR1, &handler, &saved[0]), 0);
    ASSERT_EQ(::sigaction(SIGUSR2, &ignore, &saved[1]), 0);
    ASSERT_EQ(::sigaction(SIGPIPE, &ignore, &saved[2]), 0);
    // cat prints its own status file, so the masks are those the program has after the exec. The
    // dispositions are put back before any assertion on the result can end the test.
    auto output = run(SpawnOptions { "/bin/cat", { "/proc/self/status" } });
    ::sigaction(SIGUSR1, &saved[0], nullptr);
    ::sigaction(SIGUSR2, &saved[1], nullptr);
    ::sigaction(SIGPIPE, &saved[2], nullptr);
    ASSERT_TRUE(output) << output.error().message();

    auto mask = [&](std::string_view key) {
        auto at = output->out.find(key);
        EXPECT_NE(at, std::string::npos) << key;
        return std::stoull(output->out.substr(at + key.size()), nullptr, 16);
    };
    // Signal n is bit n - 1 of the mask: SIGPIPE, 13 on Linux, is 0x1000.
    auto bit = [](int signal) { return 1ULL << (signal - 1); };
    EXPECT_EQ(mask("SigCgt:\t"), 0u);
    // Only these two bits are compared, because the test process may itself have been started with
    // other signals ignored.
    EXPECT_EQ(mask("SigIgn:\t") & (bit(SIGUSR2) | bit(SIGPIPE)), bit(SIGUSR2));
    // spawn blocks every signal around the vfork, so a bit left here would mean that the child did
    // not clear its mask.
    EXPECT_EQ(mask("SigBlk:\t"), 0u);
}
