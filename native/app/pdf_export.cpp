/*
 * Saves a document sent by the page into the user's Downloads folder without replacing a file that
 * is already there. The command decodes its arguments first, then hands the folder lookup and the
 * writing to a blocking worker. The writer tries the wanted name and then numbered ones, and each
 * try is an exclusive creation, so the open itself decides whether a name is free. Only a taken
 * name leads to the next try; any other error ends the call.
 */
#include "pdf_export.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "core/file_write.hpp"
#include "core/json_decode.hpp"
#include "core/utf8.hpp"

namespace pelmora::app {
namespace {

std::optional<std::filesystem::path> account_home()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when the system states no limit, so the buffer then starts at 16384
    // bytes.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    // getpwuid_r returns its error instead of setting errno. ERANGE means the entry did not fit,
    // so the buffer doubles (16384, then 32768) until it does.
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (!found || !found->pw_dir || !*found->pw_dir)
        return std::nullopt;
    // pw_dir points into the local buffer, so it is copied into a path before the buffer goes
    // away.
    return std::filesystem::path(found->pw_dir);
}

std::string system_text(int error) { return std::error_code(error, std::generic_category()).message(); }

// Creates the candidate and writes the document into it. Answers false when the name is taken.
Result<bool> write_new_file(const std::filesystem::path& candidate, std::string_view data, const ExclusiveOpen& open)
{
    const int fd = open(candidate);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        return fail(fmt::format(fmt::runtime(kPdfWriteFailed), system_text(errno)));
    }
    auto failed = write_all(fd, data);
    // close can report a write error that the system held back, so it counts as a failure too; an
    // earlier error from the write keeps precedence.
    if (::close(fd) != 0 && !failed)
        failed = std::error_code(errno, std::generic_category());
    if (failed) {
        // The file is this call's own: a half-written document does not stay behind.
        ::unlink(candidate.c_str());
        return fail(fmt::format(fmt::runtime(kPdfWriteFailed), failed.message()));
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> downloads_folder(const char* home_variable)
{
    auto home = home_variable && *home_variable ? std::optional<std::filesystem::path>(home_variable) : account_home();
    if (!home)
        return std::nullopt;
    return *home / "Downloads";
}

std::optional<std::string> final_component(std::string_view filename)
{
    std::optional<std::string_view> last;
    // Each round overwrites the previous part: "sub/report.pdf/." yields "sub", then "report.pdf",
    // and skips ".", so "report.pdf" remains. A ".." matters only when it is the last part kept.
    while (!filename.empty()) {
        auto slash = filename.find('/');
        auto part = filename.substr(0, slash);
        if (!part.empty() && part != ".")
            last = part;
        filename.remove_prefix(slash == std::string_view::npos ? filename.size() : slash + 1);
    }
    if (!last || *last == "..")
        return std::nullopt;
    return std::string(*last);
}

NameParts name_parts(std::string_view filename)
{
    auto name = final_component(filename);
    if (!name)
        return { std::string(kDefaultPdfStem), std::string(kDefaultPdfExtension) };
    // A leading dot starts a hidden name, not an extension.
    auto dot = name->rfind('.');
    // "a.b.c" splits into "a.b" and "c", while ".hidden" has its last dot at 0 and keeps its whole
    // name as the stem.
    if (dot == std::string::npos || dot == 0)
        return { *name, std::string(kDefaultPdfExtension) };
    return { name->substr(0, dot), name->substr(dot + 1) };
}

// With O_CREAT, O_EXCL reports EEXIST for a link as well, even one whose target is missing. The
// process umask narrows the 0666 mode.
int open_new_file(const std::filesystem::path& path) { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666); }

Result<std::filesystem::path> write_pdf(const std::filesystem::path& folder, std::string_view filename, std::string_view data, const ExclusiveOpen& open)
{
    // Without a name of its own the document goes straight to the numbered names: the folder's
    // own path is never a candidate, so a missing folder is never created as a file.
    if (auto name = final_component(filename)) {
        auto candidate = folder / *name;
        if (TRY(write_new_file(candidate, data, open)))
            return candidate;
    }
    // The default extension enters only here: "report" is tried as it stands, and once taken is
    // followed by "report_1.pdf".
    const auto parts = name_parts(filename);
    for (int n = 1; n <= 999; ++n) {
        auto candidate = folder / fmt::format("{}_{}.{}", parts.stem, n, parts.extension);
        if (TRY(write_new_file(candidate, data, open)))
            return candidate;
    }
    return fail(std::string(kTooManySimilarNames));
}

asio::awaitable<Result<Json>> save_pdf_to_downloads(shell::Call& call)
{
    auto bytes = CO_TRY(call.args.required<json_decode::Bytes>("pdfData"));
    auto filename = CO_TRY(call.args.required<std::string>("filename"));
    // Capturing by reference works because this coroutine's frame holds bytes and filename while
    // it waits for the worker.
    auto written = co_await call.app.runtime().blocking([&]() -> Result<std::filesystem::path> {
        auto folder = downloads_folder(std::getenv("HOME"));
        if (!folder)
            return fail(std::string(kNoDownloadsFolder));
        return write_pdf(*folder, filename, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    });
    auto path = CO_TRY(std::move(written));
    // A path on this platform is plain bytes and need not be UTF-8, whereas the JSON answer has to
    // be text.
    co_return Json(utf8_lossy(path.native()));
}

}  // namespace pelmora::app
