/*
 * Turns a path argument into the one path a command may act on, or into an error. scoped_path
 * joins and normalises the text, makes the parent folder canonical and asks the call's scope about
 * the result. When the last component is itself a link, link_target finds where it ends and the
 * scope is asked a second time.
 */
#include "resolve.hpp"

#include <fmt/format.h>

#include "core/utf8.hpp"
#include "error.hpp"
#include "plugins/path/models.hpp"
#include "shell/scope_path.hpp"

namespace pelmora::plugins::fs {
namespace stdfs = std::filesystem;
namespace {

// Where a chain of symbolic links ends, whether or not that file exists yet: a dangling link would
// otherwise let a write create its target anywhere.
Result<stdfs::path> link_target(stdfs::path link)
{
    std::error_code ec;
    // The bound ends a cycle such as a -> b -> a, which would otherwise loop forever.
    for (int depth = 0; depth < 40; ++depth) {
        auto next = stdfs::read_symlink(link, ec);
        if (ec)
            return fail(ec.message());
        // A relative target is read from the link's own folder: /a/l pointing to ../c gives /c.
        link = path::normalize(next.is_absolute() ? next : link.parent_path() / next);
        if (!stdfs::is_symlink(stdfs::symlink_status(link, ec))) {
            if (!link.has_filename()) {
                auto canonical = stdfs::weakly_canonical(link, ec);
                if (ec)
                    return fail(ec.message());
                return canonical;
            }
            auto parent = stdfs::weakly_canonical(link.parent_path(), ec);
            if (ec)
                return fail(ec.message());
            return parent / link.filename();
        }
    }
    return fail("too many levels of symbolic links");
}

}  // namespace

Result<stdfs::path> scoped_path(shell::Call& call, std::string_view path_key, std::string_view base_key)
{
    auto text = TRY(call.args.required<std::string>(path_key));
    auto base = TRY(call.args.optional<std::string>(base_key));
    // A NUL would end the path early in a system call, so the name checked would differ from the
    // name used.
    if (text.empty() || text.find('\0') != std::string::npos)
        return fail(fmt::format(fmt::runtime(kInvalidPath), clipped(text)));

    stdfs::path path(text);
    if (base) {
        auto directory = TRY(path::base_directory(call.app.paths(), *base));
        // Joining an absolute path replaces the base, so the scope check below is what decides in
        // that case too.
        path = directory / path;
    } else if (path.is_relative()) {
        return fail(fmt::format(fmt::runtime(kRelativePath), clipped(text)));
    }
    path = path::normalize(path);

    std::error_code ec;
    stdfs::path entry;
    // The last component stays unresolved: with /a/d linking to /b, /a/d/f becomes /b/f, whether f
    // is missing, a file or a link.
    if (path.has_filename() && path.filename() != "..") {
        auto parent = stdfs::weakly_canonical(path.parent_path(), ec);
        if (ec)
            return fail(fmt::format(fmt::runtime(kInvalidPath), clipped(text)));
        entry = parent / path.filename();
    } else {
        entry = stdfs::weakly_canonical(path, ec);
        if (ec)
            return fail(fmt::format(fmt::runtime(kInvalidPath), clipped(text)));
    }

    auto scope = shell::PathScope::from_access(
        call.access, call.app.paths(), [&app = call.app](const stdfs::path& canonical) { return app.is_picked_path(canonical); });
    auto admitted = [&](const stdfs::path& p) { return scope.allows(p); };
    auto forbidden = [&] { return fail(fmt::format(fmt::runtime(kForbiddenPath), clipped(text))); };
    if (!admitted(entry))
        return forbidden();
    if (stdfs::is_symlink(stdfs::symlink_status(entry, ec))) {
        auto target = link_target(entry);
        // A chain that cannot be resolved gets the same answer as a target outside the scope.
        if (!target || !admitted(*target))
            return forbidden();
    }
    return entry;
}

}  // namespace pelmora::plugins::fs
