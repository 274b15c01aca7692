/*
 * Names, writes and removes the temporary files of a cut with an inner stretch. One number from
 * trim_stamps() goes into all three names, write_concat_list() puts the list on disk for the join,
 * and remove_trim_temp_files() clears up.
 */
#include "trim_temp_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

#include <fmt/format.h>

#include "core/unique_fd.hpp"
#include "error.hpp"

namespace pelmora::video {
namespace {

std::string system_error_text(int error) { return std::error_code(error, std::system_category()).message(); }

Result<void> concat_list_failure(std::string_view cause) { return fail(fmt::format(fmt::runtime(errors::kConcatList), cause)); }

}  // namespace

TrimTempFiles trim_temp_files(const std::filesystem::path& directory, std::uint64_t n)
{
    return { directory / fmt::format("_trim_p1_{}.mp4", n), directory / fmt::format("_trim_p2_{}.mp4", n), directory / fmt::format("_trim_list_{}.txt", n) };
}

std::uint64_t unix_time_ms()
{
    auto since_epoch = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return since_epoch < 0 ? 0 : static_cast<std::uint64_t>(since_epoch);
}

std::uint64_t TrimStamps::next(std::uint64_t now_ms)
{
    auto lowest = m_lowest.load();
    std::uint64_t n = 0;
    // A failed exchange reloads `lowest`, so n is worked out again from what another caller left.
    // With 5001 stored and the clock at 5000, n is 5001 and 5002 is stored.
    do {
        n = std::max(now_ms, lowest);
    } while (!m_lowest.compare_exchange_weak(lowest, n + 1));
    return n;
}

TrimStamps& trim_stamps()
{
    static TrimStamps stamps;
    return stamps;
}

std::string escape_concat_path(std::string_view path)
{
    std::string escaped;
    escaped.reserve(path.size());
    for (char c : path) {
        // No escape works inside single quotes, so the quote is closed, an escaped one is put and
        // the quote is opened again.
        if (c == '\'')
            escaped += "'\\''";
        else
            escaped += c;
    }
    return escaped;
}

std::string concat_list_text(const TrimTempFiles& files)
{
    // Plain names, read beside the list: the only names the concat demuxer takes in its safe mode.
    return fmt::format(
        "file '{}'\nfile '{}'", escape_concat_path(files.first_segment.filename().native()), escape_concat_path(files.second_segment.filename().native()));
}

Result<void> write_concat_list(const TrimTempFiles& files)
{
    const std::string text = concat_list_text(files);
    UniqueFd fd(::open(files.list.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd)
        return concat_list_failure(system_error_text(errno));
    std::string_view rest = text;
    while (!rest.empty()) {
        // write() may take fewer bytes than asked, so the loop goes on with the rest; a call
        // broken off by a signal is tried again.
        auto written = ::write(fd.get(), rest.data(), rest.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return concat_list_failure(system_error_text(errno));
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

void remove_trim_temp_files(const TrimTempFiles& files)
{
    for (const auto* path : { &files.first_segment, &files.second_segment, &files.list }) {
        // With an error_code a failed removal does not throw, so the files after it still get
        // their turn.
        std::error_code ignored;
        std::filesystem::remove(*path, ignored);
    }
}

}  // namespace pelmora::video
