#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <tl/expected.hpp>

#include "core/child_process.hpp"
#include "core/result.hpp"
#include "shell/paths.hpp"

namespace pelmora::video {

// The ffmpeg program to run: beside the executable, else `binaries/ffmpeg` in the resource
// directory (each taken only when it names a regular file, links followed), else the bare name
// "ffmpeg", looked up on PATH when it starts. Never fails.
std::string resolve_ffmpeg_path(const shell::Paths& paths);

// Runs ffmpeg to its end with standard input connected to nothing and both outputs collected;
// answers the system's start or wait error.
tl::expected<process::Output, std::error_code> run_ffmpeg_collect(const std::string& location, std::vector<std::string> args);

// Starts ffmpeg for a run whose standard output the caller reads as a stream while nobody reads
// its messages: standard input and error are connected to nothing, so no pipe can fill up.
tl::expected<process::Child, std::error_code> start_ffmpeg_quiet(const std::string& location, std::vector<std::string> args);

// A run whose real output goes to files: success, or the not-found, launch or "ffmpeg error: "
// text with the last lines of its error output.
Result<void> run_ffmpeg(const std::string& location, std::vector<std::string> args);

// Drains an error-output pipe to its end and answers it as text.
std::string read_ffmpeg_stderr(process::Fd pipe);

// A running ffmpeg whose standard output the caller reads as a stream while a thread of its own
// drains standard error. Releasing it early kills and reaps the process and detaches the reader.
class FfmpegChild {
public:
    // Answers the system's start error; the caller words the message. With `input` Pipe the caller
    // writes to the child's standard input through input(); otherwise it is connected to nothing.
    static tl::expected<FfmpegChild, std::error_code> start(
        const std::string& location, std::vector<std::string> args, process::Stdio input = process::Stdio::Null);

    FfmpegChild(FfmpegChild&&) noexcept = default;
    FfmpegChild& operator=(FfmpegChild&&) = delete;
    ~FfmpegChild() { release(); }

    // The standard-output pipe the caller reads from.
    process::Fd& output() { return m_output; }
    process::Fd& input() { return m_child->stdin_pipe(); }
    pid_t pid() const { return m_child ? m_child->pid() : -1; }

    // Kills the process when it still runs, reaps it, closes every pipe and detaches the reader;
    // answers the wait status when known.
    std::optional<int> release();

private:
    friend Result<void> wait_ffmpeg_child(FfmpegChild child, std::uint64_t units_received);
    FfmpegChild() = default;

    std::optional<process::Child> m_child;
    std::optional<std::thread> m_reader;
    std::future<std::string> m_stderr;
    process::Fd m_output;
};

// Waits for the child to end. Its exit status counts only when the caller received no unit at
// all (no decoded frame): then a failure is "ffmpeg frame extraction failed: " and the tail of
// its error output. The record is released in every case.
Result<void> wait_ffmpeg_child(FfmpegChild child, std::uint64_t units_received);

}  // namespace pelmora::video
