#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/child_process.hpp"

// The options before every video input of an argument list up to "-i": the input is read as a
// local file, by the demuxers of the accepted containers only.
#define LOCAL_VIDEO_INPUT "-protocol_whitelist", "file", "-format_whitelist", "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi", "-i"

namespace pelmora::video::testing {

// A fresh folder under the temporary directory, removed with everything in it at scope end.
class TempDir {
public:
    explicit TempDir(const std::string& name)
    {
        static std::atomic<int> counter { 0 };
        m_path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Writes an executable shell script (a stand-in for ffmpeg).
inline void write_script(const std::filesystem::path& path, const std::string& body)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(path,
        std::filesystem::perms::owner_all | std::filesystem::perms::group_read | std::filesystem::perms::group_exec | std::filesystem::perms::others_read
            | std::filesystem::perms::others_exec);
}

// PATH replaced for one test, put back afterwards.
class PathOverride {
public:
    explicit PathOverride(const std::string& value)
    {
        if (const char* old = std::getenv("PATH"))
            m_old = old;
        ::setenv("PATH", value.c_str(), 1);
    }
    ~PathOverride() { ::setenv("PATH", m_old.c_str(), 1); }
    PathOverride(const PathOverride&) = delete;
    PathOverride& operator=(const PathOverride&) = delete;

private:
    std::string m_old;
};

inline std::filesystem::path fixture(const std::string& relative) { return std::filesystem::path(PELMORA_FIXTURES_DIR) / relative; }

// Inputs in `dir` that ffmpeg would follow to other files or read without end, beside a link to
// `video` that must still be read as the video itself.
struct HostileInputs {
    std::filesystem::path playlist;  // an HLS playlist naming a segment in a hidden folder
    std::filesystem::path concat_list;  // an ffconcat list under a video's name, naming `video`
    std::filesystem::path fifo;  // a FIFO that no writer will ever open
    std::filesystem::path link;  // a link to `video`
};

inline HostileInputs make_hostile_inputs(const std::filesystem::path& dir, const std::filesystem::path& video)
{
    HostileInputs inputs { dir / "clip.m3u8", dir / "list.mp4", dir / "stuck.mp4", dir / "link.mp4" };
    std::filesystem::create_directories(dir / ".hidden");
    auto segment
        = process::run({ "ffmpeg", { "-v", "error", "-i", video.string(), "-c", "copy", "-f", "mpegts", "-y", (dir / ".hidden" / "secret.ts").string() } });
    EXPECT_TRUE(segment && process::exited_successfully(segment->status));
    std::ofstream(inputs.playlist) << "#EXTM3U\n#EXT-X-TARGETDURATION:20\n#EXTINF:20,\n.hidden/secret.ts\n#EXT-X-ENDLIST\n";
    std::ofstream(inputs.concat_list) << "ffconcat version 1.0\nfile '" << video.string() << "'\n";
    EXPECT_EQ(::mkfifo(inputs.fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(video, inputs.link);
    return inputs;
}

// Runs `call` and answers its outcome, or nothing when it has not answered within ten seconds; a
// reader stuck on `fifo` is then let go by a writer that comes and leaves.
template <class Call> auto answer_in_time(Call call, const std::filesystem::path& fifo) -> std::optional<decltype(call())>
{
    auto answer = std::async(std::launch::async, std::move(call));
    if (answer.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
        return answer.get();
    ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
    answer.wait();
    return std::nullopt;
}

}  // namespace pelmora::video::testing
