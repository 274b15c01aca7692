/*
 * Finds the ffmpeg program and runs it in three ways: to its end with the output collected,
 * quietly with only standard output read, or as an FfmpegChild with a thread draining standard
 * error. For the last, start comes first, the caller reads the output, and wait_ffmpeg_child then
 * takes the record over and words the failure.
 */
#include "ffmpeg_runner.hpp"

#include <sys/stat.h>

#include <fmt/format.h>

#include "core/utf8.hpp"
#include "error.hpp"
#include "text.hpp"

namespace pelmora::video {
namespace {

// The error_code overload does not throw: a path that cannot be looked up counts as no file, and
// the search moves on.
bool names_regular_file(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string resolve_ffmpeg_path(const shell::Paths& paths)
{
    if (auto exe = paths.executable(); exe && exe->has_parent_path()) {
        auto candidate = exe->parent_path() / "ffmpeg";
        if (names_regular_file(candidate))
            return utf8_lossy(candidate.native());
    }
    if (auto resources = paths.resources()) {
        auto candidate = *resources / "binaries" / "ffmpeg";
        if (names_regular_file(candidate))
            return utf8_lossy(candidate.native());
    }
    return "ffmpeg";
}

tl::expected<process::Output, std::error_code> run_ffmpeg_collect(const std::string& location, std::vector<std::string> args)
{
    return process::run(process::SpawnOptions { location, std::move(args) });
}

tl::expected<process::Child, std::error_code> start_ffmpeg_quiet(const std::string& location, std::vector<std::string> args)
{
    process::SpawnOptions options { location, std::move(args) };
    options.err = process::Stdio::Null;
    return process::Child::spawn(options);
}

Result<void> run_ffmpeg(const std::string& location, std::vector<std::string> args)
{
    auto output = run_ffmpeg_collect(location, std::move(args));
    if (!output) {
        // A bare "ffmpeg" that is not on PATH shows up only here, when the start fails.
        if (output.error().value() == ENOENT)
            return fail(std::string(errors::kFfmpegNotFound));
        return fail(fmt::format(fmt::runtime(errors::kFfmpegLaunchFailedRun), output.error().message()));
    }
    if (process::exited_successfully(output->status))
        return {};
    return fail(fmt::format(fmt::runtime(errors::kFfmpegError), stderr_tail(utf8_lossy(output->err))));
}

std::string read_ffmpeg_stderr(process::Fd pipe)
{
    auto bytes = process::read_all(pipe.get());
    pipe.close();
    // Kept lossily: an error output with a stray byte must not lose every line of the failure.
    return utf8_lossy(bytes);
}

tl::expected<FfmpegChild, std::error_code> FfmpegChild::start(const std::string& location, std::vector<std::string> args, process::Stdio input)
{
    process::SpawnOptions options { location, std::move(args) };
    options.in = input;
    auto child = process::Child::spawn(options);
    if (!child)
        return tl::unexpected(child.error());
    FfmpegChild record;
    // Both pipes are taken out before the child is moved into the record.
    record.m_output = child->take_stdout();
    auto stderr_pipe = child->take_stderr();
    record.m_child.emplace(std::move(*child));
    // The packaged task stores an exception from the reader in the future; thrown from a bare
    // thread function it would end the program.
    std::packaged_task<std::string(process::Fd)> reader(read_ffmpeg_stderr);
    record.m_stderr = reader.get_future();
    // A thread that cannot be created throws here; the record's release then kills the child.
    record.m_reader.emplace(std::move(reader), std::move(stderr_pipe));
    return record;
}

std::optional<int> FfmpegChild::release()
{
    std::optional<int> status;
    // Emptying the members makes a second call harmless, which matters because the destructor
    // releases again after an explicit release.
    if (m_child) {
        status = m_child->release();
        m_child.reset();
    }
    m_output.close();
    if (m_reader) {
        // The reader ends by itself once the pipe reports its end.
        if (m_reader->joinable())
            m_reader->detach();
        m_reader.reset();
    }
    return status;
}

Result<void> wait_ffmpeg_child(FfmpegChild child, std::uint64_t units_received)
{
    auto status = child.m_child->wait();
    if (!status) {
        child.release();
        return fail(fmt::format(fmt::runtime(errors::kFfmpegWaitFailed), status.error().message()));
    }
    std::string error_text;
    if (child.m_reader) {
        // Joined and reset before release, which would otherwise detach the reader and leave its
        // text unfinished.
        child.m_reader->join();
        child.m_reader.reset();
        try {
            // Rethrows what the reader threw; the text then stays empty, and the exit status is
            // still judged.
            error_text = child.m_stderr.get();
        } catch (...) {
            error_text.clear();
        }
    }
    child.release();
    // With 0 units and a failing exit the run fails; with 12 units the same exit is a success.
    if (units_received == 0 && !process::exited_successfully(*status))
        return fail(fmt::format(fmt::runtime(errors::kFfmpegFrameExtractionFailed), stderr_tail(error_text)));
    return {};
}

}  // namespace pelmora::video
