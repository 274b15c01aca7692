/*
 * Carries out the page's file-system commands. A command that takes a path first passes it through
 * scoped_path, and TRY ends the command if that refuses. Whole-file commands open, transfer and
 * close within one call. The open, create and line-reading commands instead store an OpenFile or
 * LineReader in the shell's resource table and answer its id, which later calls send back.
 * Failures of the operating system become one text made of the operation, the path and the cause.
 */
#include "commands.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "shell/resource_table.hpp"

#include "error.hpp"
#include "core/base64.hpp"
#include "core/utf8.hpp"
#include "resolve.hpp"

namespace pelmora::plugins::fs {

namespace stdfs = std::filesystem;
namespace {

// File names on Linux are plain bytes, so the path goes through utf8_lossy before it joins a text
// meant for the page.
std::string failed(std::string_view operation, const stdfs::path& path, std::string_view cause)
{
    return fmt::format(fmt::runtime(kFailed), operation, clipped(utf8_lossy(path.string())), cause);
}

std::string errno_text(int error) { return std::strerror(error); }

Result<std::string> read_all(const stdfs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return fail(failed("read", path, errno_text(errno)));
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad())
        return fail(failed("read", path, errno_text(errno)));
    return content.str();
}

// How the page asks a file to be opened.
struct OpenOptions {
    bool read = false;
    bool write = false;
    bool append = false;
    bool truncate = false;
    bool create = false;
    bool create_new = false;

    // Append alone counts as writing, so a request with just that option opens as O_WRONLY |
    // O_APPEND.
    bool writes() const { return write || append; }
    int flags() const
    {
        // O_CLOEXEC keeps the descriptor from being inherited by programs the process starts.
        int flags = O_CLOEXEC;
        flags |= (read && writes()) ? O_RDWR : writes() ? O_WRONLY : O_RDONLY;
        if (append)
            flags |= O_APPEND;
        if (truncate)
            flags |= O_TRUNC;
        // O_EXCL makes the open fail when the path already exists, so create_new takes precedence
        // when both options are set.
        if (create_new)
            flags |= O_CREAT | O_EXCL;
        else if (create)
            flags |= O_CREAT;
        return flags;
    }
};

// A single write may take fewer bytes than offered: of 10 bytes, if 4 are taken, the next round
// offers the remaining 6. A signal that arrives before any byte is written gives EINTR and the
// same bytes are tried again. Bytes written before a failure stay in the file.
Result<void> write_all(int fd, std::string_view data, const stdfs::path& path)
{
    while (!data.empty()) {
        auto written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(failed("write", path, errno_text(errno)));
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Writes a whole file as the page asks: created unless `create` is false, appended or replaced.
Result<Json> write_contents(shell::Call& call, std::string_view data)
{
    auto path = TRY(scoped_path(call, "path", "baseDir"));
    auto append = TRY(call.args.optional_or<bool>("append", false));
    auto create = TRY(call.args.optional_or<bool>("create", true));
    // Append and truncate are opposites here. With the defaults the flags are O_WRONLY | O_TRUNC |
    // O_CREAT, so the old content goes at open, before the first new byte is written.
    OpenOptions options { .write = true, .append = append, .truncate = !append, .create = create };
    // The mode 0644 matters only when the file is created, and the process umask still applies to
    // it.
    int fd = ::open(path.c_str(), options.flags(), 0644);
    if (fd < 0)
        return fail(failed("write", path, errno_text(errno)));
    UniqueFd file(fd);  // closes the descriptor on every way out
    TRY(write_all(fd, data, path));
    return nullptr;
}

// Turns seconds and nanoseconds into one count: 1 s and 234,567,890 ns give 1000 + 234 = 1234.
double millis(const timespec& t)
{
    // Whole milliseconds: the part below a millisecond is dropped.
    const auto whole_ms = t.tv_nsec / 1'000'000;
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(whole_ms);
}

Result<Json> read_text_file(shell::Call& call)
{
    auto path = TRY(scoped_path(call, "path", "baseDir"));
    auto content = TRY(read_all(path));
    return utf8_lossy(content);
}

// Answers base64, because a JSON string cannot carry arbitrary bytes.
Result<Json> read_file(shell::Call& call)
{
    auto path = TRY(scoped_path(call, "path", "baseDir"));
    auto content = TRY(read_all(path));
    return to_base64(content);
}

Result<Json> write_text_file(shell::Call& call)
{
    // The contents of a text file may hold any character, NUL included.
    auto data = TRY(call.args.required<Json>("data"));
    if (!data.is_string())
        return fail(call.args.invalid("data", json_decode::invalid_type(data, "a string")));
    // The reference avoids copying the contents; data outlives the call, so the view made from it
    // stays valid.
    return write_contents(call, data.get_ref<const std::string&>());
}

Result<Json> write_file(shell::Call& call)
{
    auto encoded = TRY(call.args.required<std::string>("data"));
    // Decoding comes before the path is resolved and the file opened, so bad base64 leaves the
    // target untouched.
    auto data = from_base64(encoded);
    if (!data)
        return fail(call.args.invalid("data", data.error()));
    return write_contents(call, *data);
}

Result<Json> entry_exists(shell::Call& call)
{
    auto path = TRY(scoped_path(call, "path", "baseDir"));
    std::error_code ec;
    // Looks at the entry itself and does not follow a final link. With the error_code overload a
    // missing path answers false instead of throwing.
    return stdfs::exists(stdfs::symlink_status(path, ec));
}

Result<Json> make_directory(shell::Call& call)
{
    auto path = TRY(scoped_path(call, "path", "baseDir"));
    auto recursive = TRY(call.args.optional_or<bool>("recursive", false));
    std::error_code ec;
    // create_directories accepts a directory that is already there. create_directory then returns
    // false with no error, which is turned into file_exists, so repeating the call succeeds only
    // in the recursive form.
    if (recursive)
        stdfs::create_directories(path, ec);
    else if (!stdfs::create_directory(path, ec) && !ec)
        ec = std::make_error_code(std::errc::file_exists);
    if (ec)
        return fail(failed("create directory", path, ec.message()));
    return nullptr;
}

Result<Json> read_dir(shell::Call& call)
{
    auto path = TRY(scoped_path(call, "path", "baseDir"));
    std::error_code ec;
    stdfs::directory_iterator it(path, ec);
    if (ec)
        return fail(failed("read directory", path, ec.message()));
    std::vector<Json> entries;
    // On an error increment(ec) moves the iterator to the end, so the loop stops and the check
    // after it tells a failure from a finished listing.
    for (; it != stdfs::directory_iterator(); it.increment(ec)) {
        // A separate error code keeps one uninspectable entry from failing the listing. A dangling
        // link, for example, is listed with isSymlink true and the other two flags false.
        std::error_code sec;
        auto link = it->symlink_status(sec);
        auto target = it->status(sec);
        entries.push_back(Json { { "name", utf8_lossy(it->path().filename().string()) }, { "isDirectory", stdfs::is_directory(target) },
            { "isFile", stdfs::is_regular_file(target) }, { "isSymlink", stdfs::is_symlink(link) } });
    }
    if (ec)
        return fail(failed("read directory", path, ec.message()));
    // Directory iteration has no specified order; sorting by name gives the page a repeatable one.
    std::sort(entries.begin(), entries.end(), [](const Json& a, const Json& b) { return a["name"] < b["name"]; });
    return Json(entries);
}

Result<Json> remove_entry(shell::Call& call)
{
    auto path = TRY(scoped_path(call, "path", "baseDir"));
    auto recursive = TRY(call.args.optional_or<bool>("recursive", false));
    std::error_code ec;
    auto status = stdfs::symlink_status(path, ec);
    // std::filesystem::remove reports a missing path as false without an error, so absence has to
    // be checked beforehand.
    if (!stdfs::exists(status))
        return fail(failed("remove", path, std::make_error_code(std::errc::no_such_file_or_directory).message()));
    // The status is that of the entry itself, so a link to a directory takes the plain branch and
    // only the link goes. A non-empty directory without recursive fails there too.
    if (recursive && stdfs::is_directory(status))
        stdfs::remove_all(path, ec);
    else
        stdfs::remove(path, ec);
    if (ec)
        return fail(failed("remove", path, ec.message()));
    return nullptr;
}

Result<Json> rename_entry(shell::Call& call)
{
    // Both paths must pass the scope before anything moves. The error text names the old path even
    // if the new one caused the failure.
    auto from = TRY(scoped_path(call, "oldPath", "oldPathBaseDir"));
    auto to = TRY(scoped_path(call, "newPath", "newPathBaseDir"));
    std::error_code ec;
    stdfs::rename(from, to, ec);
    if (ec)
        return fail(failed("rename", from, ec.message()));
    return nullptr;
}

Result<Json> copy_file(shell::Call& call)
{
    auto from = TRY(scoped_path(call, "fromPath", "fromPathBaseDir"));
    auto to = TRY(scoped_path(call, "toPath", "toPathBaseDir"));
    std::error_code ec;
    stdfs::copy_file(from, to, stdfs::copy_options::overwrite_existing, ec);
    if (ec)
        return fail(failed("copy", from, ec.message()));
    return nullptr;
}

Result<Json> stat_entry(shell::Call& call)
{
    auto path = TRY(scoped_path(call, "path", "baseDir"));
    struct stat link { };
    if (::lstat(path.c_str(), &link) != 0)
        return fail(failed("stat", path, errno_text(errno)));
    // For an entry that is not a link the first result is reused. For a link, isSymlink comes from
    // lstat and the other values from the target, so a dangling link fails the command.
    struct stat target = link;
    if (S_ISLNK(link.st_mode) && ::stat(path.c_str(), &target) != 0)
        return fail(failed("stat", path, errno_text(errno)));
    // readonly means that no write bit is set for owner, group or others: 0444 gives true, 0644
    // false. It does not tell whether this process may write.
    return Json { { "isFile", S_ISREG(target.st_mode) }, { "isDirectory", S_ISDIR(target.st_mode) }, { "isSymlink", S_ISLNK(link.st_mode) },
        { "size", static_cast<std::uint64_t>(target.st_size) }, { "mtime", millis(target.st_mtim) }, { "atime", millis(target.st_atim) },
        { "birthtime", nullptr }, { "readonly", (target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 } };
}

Result<Json> open_file(shell::Call& call)
{
    auto resources = shell::resource_table(call.app.state());
    auto path = TRY(scoped_path(call, "path", "baseDir"));
    OpenOptions options;
    options.read = TRY(call.args.optional_or<bool>("read", false));
    options.write = TRY(call.args.optional_or<bool>("write", false));
    options.append = TRY(call.args.optional_or<bool>("append", false));
    options.truncate = TRY(call.args.optional_or<bool>("truncate", false));
    options.create = TRY(call.args.optional_or<bool>("create", false));
    options.create_new = TRY(call.args.optional_or<bool>("createNew", false));
    // A request without write or append becomes a read, so calling open with no options reads.
    if (!options.writes())
        options.read = true;
    int fd = ::open(path.c_str(), options.flags(), 0644);
    if (fd < 0)
        return fail(failed("open", path, errno_text(errno)));
    return resources->add(Resource(std::make_shared<OpenFile>(fd, options.read, options.writes())));
}

Result<Json> create_file(shell::Call& call)
{
    auto resources = shell::resource_table(call.app.state());
    auto path = TRY(scoped_path(call, "path", "baseDir"));
    // An existing file is emptied rather than refused, and the id it gets is for writing only.
    OpenOptions options { .write = true, .truncate = true, .create = true };
    int fd = ::open(path.c_str(), options.flags(), 0644);
    if (fd < 0)
        return fail(failed("create", path, errno_text(errno)));
    return resources->add(Resource(std::make_shared<OpenFile>(fd, false, true)));
}

Result<Json> write_resource(shell::Call& call)
{
    auto resources = shell::resource_table(call.app.state());
    auto rid = TRY(call.args.required<std::uint32_t>("rid"));
    auto encoded = TRY(call.args.required<std::string>("data"));
    auto data = from_base64(encoded);
    if (!data)
        return fail(call.args.invalid("data", data.error()));
    auto resource = resources->get<Resource>(rid);
    // The table also holds line readers. For such an id get_if gives null, and the answer is the
    // same as for an unknown id.
    auto* file = resource ? std::get_if<std::shared_ptr<OpenFile>>(&*resource) : nullptr;
    if (!file)
        return fail(fmt::format(fmt::runtime(kUnknownResource), rid));
    if (!(*file)->writable)
        return fail(fmt::format(fmt::runtime(kNotWritable), rid));
    // The resource id stands where the path would be in the error text, for example "resource 3".
    TRY(write_all((*file)->fd(), *data, fmt::format("resource {}", rid)));
    // Counts decoded bytes, not base64 characters: "YWJj" answers 3.
    return data->size();
}

Result<Json> read_lines(shell::Call& call)
{
    auto resources = shell::resource_table(call.app.state());
    auto path = TRY(scoped_path(call, "path", "baseDir"));
    auto reader = std::make_shared<LineReader>();
    reader->stream.open(path, std::ios::binary);
    if (!reader->stream)
        return fail(failed("read", path, errno_text(errno)));
    return resources->add(Resource(reader));
}

Result<Json> read_lines_next(shell::Call& call)
{
    auto resources = shell::resource_table(call.app.state());
    auto rid = TRY(call.args.required<std::uint32_t>("rid"));
    auto resource = resources->get<Resource>(rid);
    auto* reader = resource ? std::get_if<std::shared_ptr<LineReader>>(&*resource) : nullptr;
    if (!reader)
        return fail(fmt::format(fmt::runtime(kUnknownResource), rid));
    // These commands run on a pool, so two calls with the same id may overlap; the lock lets each
    // take a whole line.
    std::lock_guard lock((*reader)->mutex);
    std::string line;
    if (!std::getline((*reader)->stream, line)) {
        // The last line has been read: the reader closes itself.
        resources->close(rid);
        return Json { { "line", nullptr }, { "done", true } };
    }
    // getline removes the newline but leaves the carriage return of a CRLF ending, so "one\r"
    // becomes "one". An empty line is answered as "" with done false.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return Json { { "line", utf8_lossy(line) }, { "done", false } };
}

}  // namespace

// The handlers have internal linkage, so this table is how other files reach them.
std::vector<shell::CommandSpec> commands()
{
    // Every command touches the disk: they run on the pool for blocking work.
    return {
        { "read_text_file", shell::Runs::Blocking, read_text_file },
        { "read_file", shell::Runs::Blocking, read_file },
        { "write_text_file", shell::Runs::Blocking, write_text_file },
        { "write_file", shell::Runs::Blocking, write_file },
        { "exists", shell::Runs::Blocking, entry_exists },
        { "mkdir", shell::Runs::Blocking, make_directory },
        { "read_dir", shell::Runs::Blocking, read_dir },
        { "remove", shell::Runs::Blocking, remove_entry },
        { "rename", shell::Runs::Blocking, rename_entry },
        { "copy_file", shell::Runs::Blocking, copy_file },
        { "stat", shell::Runs::Blocking, stat_entry },
        { "open", shell::Runs::Blocking, open_file },
        { "create", shell::Runs::Blocking, create_file },
        { "write", shell::Runs::Blocking, write_resource },
        { "read_text_file_lines", shell::Runs::Blocking, read_lines },
        { "read_text_file_lines_next", shell::Runs::Blocking, read_lines_next },
    };
}

}  // namespace pelmora::plugins::fs
