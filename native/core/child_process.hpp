#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/types.h>
#include <tl/expected.hpp>

#include "unique_fd.hpp"

namespace pelmora::process {

using Fd = UniqueFd;

// How a standard stream of the child is connected.
enum class Stdio { Null, Pipe, Inherit };

struct SpawnOptions {
    // A path with a "/" is run as it is; a bare name is looked up on `search_path` (a list of
    // folders separated by ":"), which defaults to the process's PATH.
    std::string program;
    std::vector<std::string> args;  // without the program name
    Stdio in = Stdio::Null;
    Stdio out = Stdio::Pipe;
    Stdio err = Stdio::Pipe;
    std::optional<std::string> search_path;
};

// A started child process. Releasing a child that has not been reaped kills it with SIGKILL and
// reaps it, so no process started here outlives its record unreaped; one that has already ended
// is reaped without a signal. A child also ends when the application does, however it ends: on
// Linux the kernel kills it once the thread that started it is gone, so a child is waited for or
// released on a thread that lives at least as long as it does.
class Child {
public:
    Child(Child&& other) noexcept;
    Child& operator=(Child&&) = delete;
    ~Child() { release(); }

    // Answers the system's error; ENOENT when the program does not exist.
    static tl::expected<Child, std::error_code> spawn(const SpawnOptions& options);

    pid_t pid() const { return m_pid; }
    // The raw wait status once the child has been reaped.
    std::optional<int> status() const { return m_status; }

    Fd& stdin_pipe() { return m_in; }
    Fd take_stdout() { return std::move(m_out); }
    Fd take_stderr() { return std::move(m_err); }

    // Blocks until the child ends (repeating interrupted waits) and answers its raw wait status.
    tl::expected<int, std::error_code> wait();
    // Answers the status when the child has ended, nothing while it still runs.
    tl::expected<std::optional<int>, std::error_code> try_wait();

    // Kills the child when it still runs, reaps it and closes every pipe still held; answers the
    // wait status when known.
    std::optional<int> release();

private:
    Child() = default;

    pid_t m_pid = -1;
    std::optional<int> m_status;
    Fd m_in;
    Fd m_out;
    Fd m_err;
};

// The whole output of a child that ran to its end.
struct Output {
    int status = 0;
    std::string out;
    std::string err;
};

// Runs a program to its end, collecting standard output and standard error (both piped) in
// memory while it runs. Fails with the system's error when it cannot be started or waited for.
tl::expected<Output, std::error_code> run(SpawnOptions options);

// Reads a descriptor to its end, repeating interrupted reads; a read failure keeps what was read.
std::string read_all(int fd);

// Writes every byte to a pipe whose reader may already have gone: that shows as EPIPE, never as a
// signal, whether the process ignores SIGPIPE or not.
std::error_code write_to_pipe(int fd, std::string_view data);

// Reads until `size` bytes have arrived or the stream ends; answers the number read.
tl::expected<std::size_t, std::error_code> read_exact(int fd, char* buffer, std::size_t size);

bool exited_successfully(int status);
// "exit status: 3", or "signal: 9 (SIGKILL)".
std::string describe_status(int status);

}  // namespace pelmora::process
