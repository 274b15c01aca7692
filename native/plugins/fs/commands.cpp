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

OpenFile::~OpenFile()
{
    if (fd >= 0)
        ::close(fd);
}
namespace stdfs = std::filesystem;
namespace {

std::string failed(std::string_view operation, const stdfs::path& path, std::string_view cause)
{
    return fmt::format(fmt::runtime(kFailed), operation, utf8_lossy(path.string()), cause);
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

int open_flags(bool read, bool write, bool append, bool truncate, bool create, bool create_new)
{
    int flags = O_CLOEXEC;
    flags |= (read && (write || append)) ? O_RDWR : (write || append) ? O_WRONLY : O_RDONLY;
    if (append)
        flags |= O_APPEND;
    if (truncate)
        flags |= O_TRUNC;
    if (create_new)
        flags |= O_CREAT | O_EXCL;
    else if (create)
        flags |= O_CREAT;
    return flags;
}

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
Result<Json> write_contents(Call& call, std::string_view data)
{
    PELMORA_TRY(path, scoped_path(call, "path", "baseDir"));
    PELMORA_TRY(append, call.args.optional_or<bool>("append", false));
    PELMORA_TRY(create, call.args.optional_or<bool>("create", true));
    int fd = ::open(path.c_str(), open_flags(false, true, append, !append, create, false), 0644);
    if (fd < 0)
        return fail(failed("write", path, errno_text(errno)));
    OpenFile file(fd, false, true);  // closes the descriptor on every way out
    PELMORA_CHECK(write_all(fd, data, path));
    return nullptr;
}

double millis(const timespec& t) { return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec / 1000000); }

}  // namespace

std::vector<CommandSpec> commands()
{
    auto read_text_file = [](Call& call) -> Result<Json> {
        PELMORA_TRY(path, scoped_path(call, "path", "baseDir"));
        PELMORA_TRY(content, read_all(path));
        return utf8_lossy(content);
    };

    auto read_file = [](Call& call) -> Result<Json> {
        PELMORA_TRY(path, scoped_path(call, "path", "baseDir"));
        PELMORA_TRY(content, read_all(path));
        return to_base64(content);
    };

    auto write_text_file = [](Call& call) -> Result<Json> {
        PELMORA_TRY(data, call.args.required<std::string>("data"));
        return write_contents(call, data);
    };

    auto write_file = [](Call& call) -> Result<Json> {
        PELMORA_TRY(encoded, call.args.required<std::string>("data"));
        auto data = from_base64(encoded);
        if (!data)
            return fail(fmt::format(fmt::runtime(kInvalidArgs), "data", call.command, data.error()));
        return write_contents(call, *data);
    };

    auto exists = [](Call& call) -> Result<Json> {
        PELMORA_TRY(path, scoped_path(call, "path", "baseDir"));
        std::error_code ec;
        return stdfs::exists(stdfs::symlink_status(path, ec));
    };

    auto mkdir = [](Call& call) -> Result<Json> {
        PELMORA_TRY(path, scoped_path(call, "path", "baseDir"));
        PELMORA_TRY(recursive, call.args.optional_or<bool>("recursive", false));
        std::error_code ec;
        if (recursive)
            stdfs::create_directories(path, ec);
        else if (!stdfs::create_directory(path, ec) && !ec)
            ec = std::make_error_code(std::errc::file_exists);
        if (ec)
            return fail(failed("create directory", path, ec.message()));
        return nullptr;
    };

    auto read_dir = [](Call& call) -> Result<Json> {
        PELMORA_TRY(path, scoped_path(call, "path", "baseDir"));
        std::error_code ec;
        stdfs::directory_iterator it(path, ec);
        if (ec)
            return fail(failed("read directory", path, ec.message()));
        std::vector<Json> entries;
        for (; it != stdfs::directory_iterator(); it.increment(ec)) {
            std::error_code sec;
            auto link = it->symlink_status(sec);
            auto target = it->status(sec);
            entries.push_back(Json { { "name", utf8_lossy(it->path().filename().string()) },
                { "isDirectory", stdfs::is_directory(target) }, { "isFile", stdfs::is_regular_file(target) },
                { "isSymlink", stdfs::is_symlink(link) } });
        }
        if (ec)
            return fail(failed("read directory", path, ec.message()));
        std::sort(entries.begin(), entries.end(), [](const Json& a, const Json& b) { return a["name"] < b["name"]; });
        return Json(entries);
    };

    auto remove = [](Call& call) -> Result<Json> {
        PELMORA_TRY(path, scoped_path(call, "path", "baseDir"));
        PELMORA_TRY(recursive, call.args.optional_or<bool>("recursive", false));
        std::error_code ec;
        auto status = stdfs::symlink_status(path, ec);
        if (!stdfs::exists(status))
            return fail(failed("remove", path, std::make_error_code(std::errc::no_such_file_or_directory).message()));
        if (recursive && stdfs::is_directory(status))
            stdfs::remove_all(path, ec);
        else
            stdfs::remove(path, ec);
        if (ec)
            return fail(failed("remove", path, ec.message()));
        return nullptr;
    };

    auto rename = [](Call& call) -> Result<Json> {
        PELMORA_TRY(from, scoped_path(call, "oldPath", "oldPathBaseDir"));
        PELMORA_TRY(to, scoped_path(call, "newPath", "newPathBaseDir"));
        std::error_code ec;
        stdfs::rename(from, to, ec);
        if (ec)
            return fail(failed("rename", from, ec.message()));
        return nullptr;
    };

    auto copy_file = [](Call& call) -> Result<Json> {
        PELMORA_TRY(from, scoped_path(call, "fromPath", "fromPathBaseDir"));
        PELMORA_TRY(to, scoped_path(call, "toPath", "toPathBaseDir"));
        std::error_code ec;
        stdfs::copy_file(from, to, stdfs::copy_options::overwrite_existing, ec);
        if (ec)
            return fail(failed("copy", from, ec.message()));
        return nullptr;
    };

    auto stat = [](Call& call) -> Result<Json> {
        PELMORA_TRY(path, scoped_path(call, "path", "baseDir"));
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0)
            return fail(failed("stat", path, errno_text(errno)));
        struct stat target = link;
        if (S_ISLNK(link.st_mode) && ::stat(path.c_str(), &target) != 0)
            return fail(failed("stat", path, errno_text(errno)));
        return Json { { "isFile", S_ISREG(target.st_mode) }, { "isDirectory", S_ISDIR(target.st_mode) },
            { "isSymlink", S_ISLNK(link.st_mode) }, { "size", static_cast<std::uint64_t>(target.st_size) },
            { "mtime", millis(target.st_mtim) }, { "atime", millis(target.st_atim) }, { "birthtime", nullptr },
            { "readonly", (target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 } };
    };

    auto open = [](Call& call) -> Result<Json> {
        auto resources = shell::resource_table(call.app.state());
        PELMORA_TRY(path, scoped_path(call, "path", "baseDir"));
        PELMORA_TRY(read, call.args.optional_or<bool>("read", false));
        PELMORA_TRY(write, call.args.optional_or<bool>("write", false));
        PELMORA_TRY(append, call.args.optional_or<bool>("append", false));
        PELMORA_TRY(truncate, call.args.optional_or<bool>("truncate", false));
        PELMORA_TRY(create, call.args.optional_or<bool>("create", false));
        PELMORA_TRY(create_new, call.args.optional_or<bool>("createNew", false));
        if (!write && !append)
            read = true;
        int fd = ::open(path.c_str(), open_flags(read, write, append, truncate, create, create_new), 0644);
        if (fd < 0)
            return fail(failed("open", path, errno_text(errno)));
        return resources->add(Resource(std::make_shared<OpenFile>(fd, read, write || append)));
    };

    auto create = [](Call& call) -> Result<Json> {
        auto resources = shell::resource_table(call.app.state());
        PELMORA_TRY(path, scoped_path(call, "path", "baseDir"));
        int fd = ::open(path.c_str(), open_flags(false, true, false, true, true, false), 0644);
        if (fd < 0)
            return fail(failed("create", path, errno_text(errno)));
        return resources->add(Resource(std::make_shared<OpenFile>(fd, false, true)));
    };

    auto write = [](Call& call) -> Result<Json> {
        auto resources = shell::resource_table(call.app.state());
        PELMORA_TRY(rid, call.args.required<std::uint32_t>("rid"));
        PELMORA_TRY(encoded, call.args.required<std::string>("data"));
        auto data = from_base64(encoded);
        if (!data)
            return fail(fmt::format(fmt::runtime(kInvalidArgs), "data", call.command, data.error()));
        auto resource = resources->get<Resource>(rid);
        auto* file = resource ? std::get_if<std::shared_ptr<OpenFile>>(&*resource) : nullptr;
        if (!file)
            return fail(fmt::format(fmt::runtime(kUnknownResource), rid));
        if (!(*file)->writable)
            return fail(fmt::format(fmt::runtime(kNotWritable), rid));
        PELMORA_CHECK(write_all((*file)->fd, *data, fmt::format("resource {}", rid)));
        return data->size();
    };

    auto read_lines = [](Call& call) -> Result<Json> {
        auto resources = shell::resource_table(call.app.state());
        PELMORA_TRY(path, scoped_path(call, "path", "baseDir"));
        auto reader = std::make_shared<LineReader>();
        reader->stream.open(path, std::ios::binary);
        if (!reader->stream)
            return fail(failed("read", path, errno_text(errno)));
        return resources->add(Resource(reader));
    };

    auto read_lines_next = [](Call& call) -> Result<Json> {
        auto resources = shell::resource_table(call.app.state());
        PELMORA_TRY(rid, call.args.required<std::uint32_t>("rid"));
        auto resource = resources->get<Resource>(rid);
        auto* reader = resource ? std::get_if<std::shared_ptr<LineReader>>(&*resource) : nullptr;
        if (!reader)
            return fail(fmt::format(fmt::runtime(kUnknownResource), rid));
        std::lock_guard lock((*reader)->mutex);
        std::string line;
        if (!std::getline((*reader)->stream, line)) {
            // The last line has been read: the reader closes itself.
            resources->close(rid);
            return Json { { "line", nullptr }, { "done", true } };
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return Json { { "line", utf8_lossy(line) }, { "done", false } };
    };

    return {
        { "read_text_file", Runs::Blocking, read_text_file },
        { "read_file", Runs::Blocking, read_file },
        { "write_text_file", Runs::Blocking, write_text_file },
        { "write_file", Runs::Blocking, write_file },
        { "exists", Runs::Blocking, exists },
        { "mkdir", Runs::Blocking, mkdir },
        { "read_dir", Runs::Blocking, read_dir },
        { "remove", Runs::Blocking, remove },
        { "rename", Runs::Blocking, rename },
        { "copy_file", Runs::Blocking, copy_file },
        { "stat", Runs::Blocking, stat },
        { "open", Runs::Blocking, open },
        { "create", Runs::Blocking, create },
        { "write", Runs::Blocking, write },
        { "read_text_file_lines", Runs::Blocking, read_lines },
        { "read_text_file_lines_next", Runs::Blocking, read_lines_next },
    };
}

}  // namespace pelmora::plugins::fs
