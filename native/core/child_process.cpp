#include "child_process.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/stat.h>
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

struct SpawnResources {
    posix_spawn_file_actions_t actions {};
    posix_spawnattr_t attributes {};
    bool have_actions = false;
    bool have_attributes = false;
    ~SpawnResources()
    {
        if (have_actions)
            posix_spawn_file_actions_destroy(&actions);
        if (have_attributes)
            posix_spawnattr_destroy(&attributes);
    }
};

// Connects a standard stream of the child that is not piped.
std::error_code connect_unpiped(SpawnResources& spawn, Stdio how, int target, bool child_reads)
{
    if (how != Stdio::Null)
        return {};
    int rc = posix_spawn_file_actions_addopen(&spawn.actions, target, "/dev/null", child_reads ? O_RDONLY : O_WRONLY, 0);
    return { rc, std::system_category() };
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

    SpawnResources spawn;
    if (int rc = posix_spawn_file_actions_init(&spawn.actions))
        return tl::unexpected(std::error_code(rc, std::system_category()));
    spawn.have_actions = true;
    if (int rc = posix_spawnattr_init(&spawn.attributes))
        return tl::unexpected(std::error_code(rc, std::system_category()));
    spawn.have_attributes = true;

    // The application ignores SIGPIPE; its children get the default back, and no blocked signals.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigset_t empty;
    sigemptyset(&empty);
    posix_spawnattr_setsigdefault(&spawn.attributes, &defaults);
    posix_spawnattr_setsigmask(&spawn.attributes, &empty);
    posix_spawnattr_setflags(&spawn.attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    // Each pipe's child end is kept here until the spawn, then closed in the parent.
    std::vector<Fd> child_ends;
    auto pipe_for = [&](Stdio how, int target, bool child_reads) -> tl::expected<Fd, std::error_code> {
        if (how != Stdio::Pipe) {
            if (auto error = connect_unpiped(spawn, how, target, child_reads))
                return tl::unexpected(error);
            return Fd {};
        }
        // Close-on-exec keeps the pipe out of children that other threads start meanwhile; dup2
        // into the child's standard stream clears the flag there.
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return tl::unexpected(last_error());
        Fd parent_end(child_reads ? ends[1] : ends[0]);
        Fd child_end(child_reads ? ends[0] : ends[1]);
        if (int rc = posix_spawn_file_actions_adddup2(&spawn.actions, child_end.get(), target))
            return tl::unexpected(std::error_code(rc, std::system_category()));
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

    pid_t pid = -1;
    if (int rc = posix_spawn(&pid, program->c_str(), &spawn.actions, &spawn.attributes, argv.data(), environ))
        return tl::unexpected(std::error_code(rc, std::system_category()));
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
