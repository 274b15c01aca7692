#include "crash_record.hpp"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <fmt/format.h>

#include "core/json_decode.hpp"
#include "core/regular_file.hpp"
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
    auto read = read_regular_file(file);
    if (!read) {
        if (read.error() == std::errc::no_such_file_or_directory || read.error() == std::errc::not_a_directory)
            return Json(nullptr);
        return fail(fmt::format(fmt::runtime(kReadCrashFailed), read.error().message()));
    }
    const std::string& text = *read;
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
