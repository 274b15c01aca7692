/*
 * Checks how ffmpeg is found, run and stopped, mostly with small shell scripts written into a
 * temporary folder in its place. One group resolves the path and makes single runs, where a
 * failing script's error output becomes the error text. The other starts a child whose output the
 * test reads itself, then hands it to a wait that judges it by units delivered and exit status, or
 * releases it early. Each test owns its folder, so scripts can be overwritten between steps.
 */
#include "video/ffmpeg_runner.hpp"

#include <cstdlib>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "video/test_support.hpp"

using namespace pelmora;
using namespace pelmora::video;
using pelmora::video::testing::PathOverride;
using pelmora::video::testing::TempDir;
using pelmora::video::testing::write_script;

namespace {

// Puts the executable in root/bin and the resources in root/resources, so the two candidates are
// root/bin/ffmpeg and root/resources/binaries/ffmpeg.
shell::Paths paths_in(const std::filesystem::path& root)
{
    shell::Paths::Roots roots;
    roots.executable = root / "bin" / "pelmora";
    roots.resources = root / "resources";
    return shell::Paths("test", roots);
}

std::string not_found_text()
{
    return "ffmpeg not found. To enable video editing on desktop, place a static ffmpeg binary in "
           "<app>/binaries/ffmpeg (bundled) or install ffmpeg and add it to PATH.";
}

}  // namespace

TEST(FfmpegRunner, resolves_beside_the_executable_then_the_resources_then_the_bare_name)
{
    TempDir dir("pelmora-resolve");
    auto paths = paths_in(dir.path());
    std::filesystem::create_directories(dir / "bin");
    // Nothing is at either candidate yet, so the bare name comes back and the search is left to
    // PATH.
    EXPECT_EQ(resolve_ffmpeg_path(paths), "ffmpeg");

    // A directory named ffmpeg is not a program.
    std::filesystem::create_directories(dir / "bin" / "ffmpeg");
    EXPECT_EQ(resolve_ffmpeg_path(paths), "ffmpeg");

    write_script(dir / "resources" / "binaries" / "ffmpeg", "exit 0");
    EXPECT_EQ(resolve_ffmpeg_path(paths), (dir / "resources" / "binaries" / "ffmpeg").string());

    // A link beside the executable that points to a file is taken first.
    std::filesystem::remove(dir / "bin" / "ffmpeg");
    write_script(dir / "real-ffmpeg", "exit 0");
    std::filesystem::create_symlink(dir / "real-ffmpeg", dir / "bin" / "ffmpeg");
    EXPECT_EQ(resolve_ffmpeg_path(paths), (dir / "bin" / "ffmpeg").string());

    // Unknown roots skip their candidates.
    EXPECT_EQ(resolve_ffmpeg_path(shell::Paths()), "ffmpeg");
}

TEST(FfmpegRunner, a_missing_program_fails_with_the_full_not_found_text)
{
    TempDir dir("pelmora-missing");
    // PATH names a folder that is not created, so an ffmpeg installed on the test machine cannot
    // be picked up.
    PathOverride path((dir / "empty").string());
    auto run = run_ffmpeg(resolve_ffmpeg_path(paths_in(dir.path())), { "-version" });
    ASSERT_FALSE(run);
    EXPECT_EQ(run.error(), not_found_text());

    // A full path needs no PATH search, yet fails with the same text.
    auto by_path = run_ffmpeg((dir / "nowhere" / "ffmpeg").string(), {});
    ASSERT_FALSE(by_path);
    EXPECT_EQ(by_path.error(), not_found_text());
}

TEST(FfmpegRunner, failures_report_the_last_five_lines_of_error_output)
{
    TempDir dir("pelmora-run");
    struct Case {
        std::string name;
        std::string script;
        std::string error;
    };
    // Seven lines lose 1 and 2; no output leaves the bare prefix with its trailing space; the lone
    // byte 0xFF (octal 377) becomes U+FFFD, the bytes EF BF BD. Death by a signal reports like a
    // failing exit status.
    for (const auto& c : std::vector<Case> {
             { "seven lines", "printf '1\\n2\\n3\\n4\\n5\\n6\\n7\\n' >&2; exit 1", "ffmpeg error: 3\n4\n5\n6\n7" },
             { "no output", "exit 2", "ffmpeg error: " },
             { "carriage returns", "printf 'a\\r\\nb\\r\\nlast' >&2; exit 1", "ffmpeg error: a\nb\nlast" },
             { "stray bytes", "printf 'bad \\377 byte\\nnext\\n' >&2; exit 1", "ffmpeg error: bad \xEF\xBF\xBD byte\nnext" },
             { "killed", "printf 'gone\\n' >&2; kill -9 $$", "ffmpeg error: gone" },
         }) {
        auto program = dir / "ffmpeg";
        write_script(program, c.script);
        auto run = run_ffmpeg(program.string(), { "-i", "in.mp4" });
        ASSERT_FALSE(run) << c.name;
        EXPECT_EQ(run.error(), c.error) << c.name;
    }
    // Error output alone is no failure: exit status 0 decides.
    write_script(dir / "ffmpeg", "echo ignored; echo noise >&2; exit 0");
    EXPECT_TRUE(run_ffmpeg((dir / "ffmpeg").string(), {}));
}

TEST(FfmpegRunner, arguments_reach_the_program_in_order)
{
    TempDir dir("pelmora-args");
    // Brackets make argument borders visible: the name with a space stays one argument and the
    // empty one arrives as [].
    write_script(dir / "ffmpeg", "for a in \"$@\"; do printf '[%s]' \"$a\"; done");
    auto output = run_ffmpeg_collect((dir / "ffmpeg").string(), { "-i", "a b.mp4", "", "-f" });
    ASSERT_TRUE(output);
    EXPECT_EQ(output->out, "[-i][a b.mp4][][-f]");
}

TEST(FfmpegChildTest, a_child_that_delivered_a_unit_succeeds_whatever_its_exit_status)
{
    TempDir dir("pelmora-child");
    // Far more error output than a pipe holds, so a child without a drained error pipe would stall.
    write_script(dir / "ffmpeg", "head -c 200000 /dev/zero | tr '\\0' 'e' >&2; printf '\\nline1\\nlast line\\n' >&2; printf frame; exit 1");
    // Both rounds run the same script, which exits with 1; the unit count alone turns the result
    // from success to failure.
    for (std::uint64_t units : { 1, 0 }) {
        auto child = FfmpegChild::start((dir / "ffmpeg").string(), {});
        ASSERT_TRUE(child);
        ASSERT_TRUE(child->output());
        auto read = process::read_all(child->output().get());
        EXPECT_EQ(read, "frame");
        auto waited = wait_ffmpeg_child(std::move(*child), units);
        if (units == 1) {
            EXPECT_TRUE(waited);
        } else {
            ASSERT_FALSE(waited);
            // The prefix is 32 characters long, with its trailing space.
            EXPECT_EQ(waited.error().substr(0, 32), "ffmpeg frame extraction failed: ");
            EXPECT_TRUE(waited.error().ends_with("\nline1\nlast line")) << waited.error().substr(waited.error().size() - 40);
        }
    }
    // With no units, exit status 0 still succeeds, so an error takes both no units and a failing
    // status.
    write_script(dir / "ffmpeg", "exit 0");
    auto clean = FfmpegChild::start((dir / "ffmpeg").string(), {});
    ASSERT_TRUE(clean);
    EXPECT_TRUE(wait_ffmpeg_child(std::move(*clean), 0));
}

TEST(FfmpegChildTest, release_kills_a_running_child_and_leaves_an_ended_one_alone)
{
    TempDir dir("pelmora-release");
    // exec replaces the shell, so the pid belongs to sleep itself and the kill leaves no sleeping
    // process behind.
    write_script(dir / "ffmpeg", "exec sleep 100");
    auto running = FfmpegChild::start((dir / "ffmpeg").string(), {});
    ASSERT_TRUE(running);
    pid_t pid = running->pid();
    auto status = running->release();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL);
    // Signal 0 only asks whether the process exists. An unreaped child would still be found, so -1
    // shows that release also collected it.
    EXPECT_EQ(::kill(pid, 0), -1);

    write_script(dir / "ffmpeg", "exit 0");
    auto ended = FfmpegChild::start((dir / "ffmpeg").string(), {});
    ASSERT_TRUE(ended);
    siginfo_t info {};
    // WNOWAIT waits for the end but leaves the status to be collected, so release meets a child
    // that has surely ended and can still read its exit status.
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(ended->pid()), &info, WEXITED | WNOWAIT), 0);
    status = ended->release();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

TEST(FfmpegChildTest, a_missing_program_is_a_start_error)
{
    auto child = FfmpegChild::start("/nonexistent/ffmpeg", {});
    ASSERT_FALSE(child);
    EXPECT_EQ(child.error().value(), ENOENT);
}
