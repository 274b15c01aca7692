#include "child_process.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "file_write.hpp"

extern char** environ;

namespace pelmora::process {
namespace {

std::error_code last_error() { return { errno, std::system_category() }; }

// The folder-by-folder lookup of a bare program name, as the shell's exec would do it; done here
// so that a missing program is told apart from other start failures before anything runs.
tl::expected<std::string, std::error_code> locate(const SpawnOptions& options)
{
    if (options.program.empty())
        return tl::unexpected(std::error_code(ENOENT, std::system_category()));
    if (options.program.find('/') != std::string::npos)
        return options.program;
    std::string search;
    if (options.search_path) {
        search = *options.search_path;
    } else if (const char* path = std::getenv("PATH")) {
        search = path;
    } else {
        search = "/usr/local/bin:/usr/bin:/bin";
    }
    std::size_t start = 0;
    while (start <= search.size()) {
        auto end = search.find(':', start);
        if (end == std::string::npos)
            end = search.size();
        std::string dir = search.substr(start, end - start);
        // An empty entry means the working directory, as exec's own lookup reads it.
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + options.program;
        struct stat info { };
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return tl::unexpected(std::error_code(ENOENT, std::system_category()));
}

// How the child connects one standard stream, decided before the fork so that the child only
// duplicates descriptors and opens /dev/null.
struct StreamPlan {
    int target = -1;
    Stdio how = Stdio::Inherit;
    int child_end = -1;  // the pipe's end that becomes the stream
    int null_flags = O_RDONLY;
};

// Tells the parent why the child could not become the program, and ends the child.
[[noreturn]] void give_up(int report)
{
    const int error = errno;
    [[maybe_unused]] auto written = ::write(report, &error, sizeof error);
    ::_exit(127);
}

// The child's side between vfork and exec. The child borrows the parent's memory until the exec,
// while the parent's other threads run on: it makes system calls only, writes nothing the parent
// reads (errno aside, which the parent reads only when no child was made), and never returns.
[[noreturn]] void become_program(pid_t parent, const char* program, char* const* argv, const StreamPlan (&streams)[3], int report)
{
#if defined(__linux__)
    // The child ends with the application, even one killed with SIGKILL. The parent may have
    // ended before the request took effect; then nobody is left to send the signal.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
        ::_exit(127);
#else
    // FIXME: macOS has no parent-death signal; a kqueue watch for the parent's exit would serve.
    (void)parent;
#endif
    for (const auto& stream : streams) {
        if (stream.how == Stdio::Inherit)
            continue;
        const int source = stream.how == Stdio::Null ? ::open("/dev/null", stream.null_flags | O_CLOEXEC) : stream.child_end;
        if (source < 0)
            give_up(report);
        // dup2 onto itself would keep the close-on-exec flag.
        if (source == stream.target ? ::fcntl(source, F_SETFD, 0) != 0 : ::dup2(source, stream.target) < 0)
            give_up(report);
    }
    // The application ignores SIGPIPE and may block signals on the forking thread; its children
    // get the defaults back. A handler of the application would run on the borrowed memory if a
    // signal came between the unblocking and the exec, so every handler is reset before it.
    struct sigaction defaults { };
    defaults.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction current { };
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_DFL)
            continue;
        // Other ignored signals stay ignored across the exec, as they always have.
        if (current.sa_handler != SIG_IGN || signal == SIGPIPE)
            ::sigaction(signal, &defaults, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    ::pthread_sigmask(SIG_SETMASK, &none, nullptr);
    ::execve(program, argv, environ);
    give_up(report);
}

// The errno of a failed exec, as the child reported it, or 0 once the exec succeeded (the report
// pipe closed without a word).
int exec_failure(int report)
{
    int error = 0;
    for (;;) {
        auto got = ::read(report, &error, sizeof error);
        if (got < 0 && errno == EINTR)
            continue;
        return got == static_cast<ssize_t>(sizeof error) ? error : 0;
    }
}

}  // namespace

Child::Child(Child&& other) noexcept
    : m_pid(std::exchange(other.m_pid, -1))
    , m_status(std::exchange(other.m_status, std::nullopt))
    , m_in(std::move(other.m_in))
    , m_out(std::move(other.m_out))
    , m_err(std::move(other.m_err))
{
}

tl::expected<Child, std::error_code> Child::spawn(const SpawnOptions& options)
{
    auto program = locate(options);
    if (!program)
        return tl::unexpected(program.error());

    // Each pipe's child end is kept here until the spawn, then closed in the parent.
    std::vector<Fd> child_ends;
    StreamPlan streams[3];
    auto pipe_for = [&](Stdio how, int target, bool child_reads) -> tl::expected<Fd, std::error_code> {
        auto& plan = streams[target];
        plan = StreamPlan { target, how, -1, child_reads ? O_RDONLY : O_WRONLY };
        if (how != Stdio::Pipe)
            return Fd {};
        // Close-on-exec keeps the pipe out of children that other threads start meanwhile; dup2
        // into the child's standard stream clears the flag there.
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return tl::unexpected(last_error());
        Fd parent_end(child_reads ? ends[1] : ends[0]);
        Fd child_end(child_reads ? ends[0] : ends[1]);
        plan.child_end = child_end.get();
        child_ends.push_back(std::move(child_end));
        return parent_end;
    };

    Child child;
    auto in = pipe_for(options.in, STDIN_FILENO, true);
    if (!in)
        return tl::unexpected(in.error());
    auto out = pipe_for(options.out, STDOUT_FILENO, false);
    if (!out)
        return tl::unexpected(out.error());
    auto err = pipe_for(options.err, STDERR_FILENO, false);
    if (!err)
        return tl::unexpected(err.error());

    std::vector<std::string> argv_text;
    argv_text.reserve(options.args.size() + 1);
    argv_text.push_back(options.program);
    argv_text.insert(argv_text.end(), options.args.begin(), options.args.end());
    std::vector<char*> argv;
    for (auto& arg : argv_text)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // A failed exec is reported through this pipe; a successful one closes it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return tl::unexpected(last_error());
    Fd report_read(report[0]);
    Fd report_write(report[1]);

    // posix_spawn cannot ask for a parent-death signal, so the child is started by hand. vfork and
    // not fork: a fork copies the application's page tables (with the web view and the detector
    // loaded, tens of milliseconds) and the child then pays for faults on them up to its exec,
    // where vfork lends the memory until the exec. Signals stay blocked across it so that no
    // handler of the application runs in the child.
    const pid_t parent = ::getpid();
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid = ::vfork();
    if (pid == 0)
        become_program(parent, program->c_str(), argv.data(), streams, report_write.get());
    const int fork_error = errno;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (pid < 0)
        return tl::unexpected(std::error_code(fork_error, std::system_category()));

    report_write.close();
    child_ends.clear();
    if (int error = exec_failure(report_read.get())) {
        int ignored = 0;
        while (::waitpid(pid, &ignored, 0) < 0 && errno == EINTR) { }
        return tl::unexpected(std::error_code(error, std::system_category()));
    }
    child.m_pid = pid;
    child.m_in = std::move(*in);
    child.m_out = std::move(*out);
    child.m_err = std::move(*err);
    return child;
}

tl::expected<int, std::error_code> Child::wait()
{
    if (m_status)
        return *m_status;
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0) {
        if (errno != EINTR)
            return tl::unexpected(last_error());
    }
    m_status = status;
    return status;
}

tl::expected<std::optional<int>, std::error_code> Child::try_wait()
{
    if (m_status)
        return m_status;
    int status = 0;
    pid_t done = ::waitpid(m_pid, &status, WNOHANG);
    if (done < 0)
        return tl::unexpected(last_error());
    if (done == 0)
        return std::optional<int> {};
    m_status = status;
    return m_status;
}

std::optional<int> Child::release()
{
    if (m_pid > 0 && !m_status) {
        auto ended = try_wait();
        if (ended && !*ended) {
            ::kill(m_pid, SIGKILL);
            m_in.close();
            (void)wait();
        }
    }
    m_in.close();
    m_out.close();
    m_err.close();
    m_pid = -1;
    return m_status;
}

tl::expected<Output, std::error_code> run(SpawnOptions options)
{
    options.out = Stdio::Pipe;
    options.err = Stdio::Pipe;
    auto child = Child::spawn(options);
    if (!child)
        return tl::unexpected(child.error());
    Output output;
    Fd out = child->take_stdout();
    Fd err = child->take_stderr();
    // Both pipes are drained together so that the child never blocks on a full one.
    char buffer[65536];
    while (out || err) {
        pollfd fds[2];
        nfds_t count = 0;
        if (out)
            fds[count++] = { out.get(), POLLIN, 0 };
        if (err)
            fds[count++] = { err.get(), POLLIN, 0 };
        if (::poll(fds, count, -1) < 0) {
            if (errno == EINTR)
                continue;
            return tl::unexpected(last_error());
        }
        for (nfds_t i = 0; i < count; ++i) {
            if (!fds[i].revents)
                continue;
            bool is_out = out && fds[i].fd == out.get();
            ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                (is_out ? out : err).close();
                continue;
            }
            (is_out ? output.out : output.err).append(buffer, static_cast<std::size_t>(n));
        }
    }
    auto status = child->wait();
    if (!status)
        return tl::unexpected(status.error());
    output.status = *status;
    return output;
}

std::string read_all(int fd)
{
    std::string text;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

std::error_code write_to_pipe(int fd, std::string_view data)
{
    // The signal is blocked on this thread only, and one that the failed write raised is taken
    // back before the mask is restored, so that no other thread and no later unblocking sees it.
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous);
    auto failed = write_all(fd, data);
    if (failed == std::errc::broken_pipe) {
        const timespec now {};
        while (sigtimedwait(&pipe_signal, nullptr, &now) == SIGPIPE) { }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return failed;
}

tl::expected<std::size_t, std::error_code> read_exact(int fd, char* buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return tl::unexpected(last_error());
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

bool exited_successfully(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

std::string describe_status(int status)
{
    if (WIFSIGNALED(status)) {
        int signal = WTERMSIG(status);
        const char* name = sigabbrev_np(signal);
        return name ? fmt::format("signal: {} (SIG{})", signal, name) : fmt::format("signal: {}", signal);
    }
    if (WIFEXITED(status))
        return fmt::format("exit status: {}", WEXITSTATUS(status));
    return fmt::format("unrecognised wait status: {}", status);
}

}  // namespace pelmora::process
