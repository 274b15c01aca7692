#include "crash_record.hpp"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "core/json_decode.hpp"
#include "core/unique_fd.hpp"
#include "core/utf8.hpp"

namespace pelmora::app {
namespace {

std::int64_t panic_time_ms()
{
    using namespace std::chrono;
    auto since = system_clock::now().time_since_epoch();
    if (since.count() < 0)
        return 0;
    return duration_cast<milliseconds>(since).count();
}

// Source locations are recorded relative to the source tree, as "native/app/setup.cpp:42", so the
// record names no folder of the machine that built the executable. A compiler cache may have
// written the path relative to the build folder ("../../../native/app/setup.cpp").
std::string_view relative_source(std::string_view file)
{
#ifdef PELMORA_SOURCE_DIR
    constexpr std::string_view root = PELMORA_SOURCE_DIR "/";
    if (file.substr(0, root.size()) == root)
        file.remove_prefix(root.size());
#endif
    while (file.starts_with("../"))
        file.remove_prefix(3);
    return file;
}

}  // namespace

void record_panic_crash(const std::filesystem::path& file, const PanicInfo& info)
{
    try {
        OrderedJson record = OrderedJson::object();
        record["kind"] = "native_panic";
        record["location"] = fmt::format("{}:{}", relative_source(info.file), info.line);
        record["timestampMs"] = panic_time_ms();
        auto text = record.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);

        // A private temporary name per write, then one rename: a reader never sees half a record.
        static std::atomic<unsigned> s_sequence { 0 };
        auto temporary = file;
        temporary += fmt::format(".{}.{}.tmp", ::getpid(), s_sequence++);
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out)
                return;
        }
        std::error_code ignored;
        std::filesystem::rename(temporary, file, ignored);
        if (ignored)
            std::filesystem::remove(temporary, ignored);
    } catch (...) {
        // The recorder never fails visibly.
    }
}

void install_crash_recorder(std::filesystem::path file)
{
    auto previous = take_panic_hook();
    set_panic_hook([file = std::move(file), previous = std::move(previous)](const PanicInfo& info) {
        record_panic_crash(file, info);
        if (previous)
            previous(info);
    });
}

Result<Json> take_pending_native_crash(const shell::Paths& paths)
{
    auto data = paths.app_data();
    if (!data)
        return fail(fmt::format(fmt::runtime(kResolveAppDataFailed), data.error()));
    auto file = *data / kCrashFileName;

    // Only a regular file is read, opened without blocking: a FIFO or a device planted under the
    // record's name would otherwise hold the reader forever.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Json(nullptr);
        return fail(fmt::format(fmt::runtime(kReadCrashFailed), std::error_code(errno, std::generic_category()).message()));
    }
    UniqueFd owned(fd);
    struct stat info { };
    if (::fstat(fd, &info) != 0)
        return fail(fmt::format(fmt::runtime(kReadCrashFailed), std::error_code(errno, std::generic_category()).message()));
    if (!S_ISREG(info.st_mode))
        return fail(fmt::format(fmt::runtime(kReadCrashFailed), "not a regular file"));
    std::string text;
    char buffer[4096];
    for (;;) {
        auto got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(fmt::format(fmt::runtime(kReadCrashFailed), std::error_code(errno, std::generic_category()).message()));
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    if (!is_utf8(text))
        return fail(fmt::format(fmt::runtime(kReadCrashFailed), "stream did not contain valid UTF-8"));

    std::error_code ec;
    std::filesystem::remove(file, ec);

    auto value = json_decode::parse(text);
    if (!value)
        return fail(fmt::format(fmt::runtime(kInvalidCrashRecord), value.error()));
    return value;
}

}  // namespace pelmora::app
