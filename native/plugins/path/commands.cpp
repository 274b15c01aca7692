/*
 * Answers path questions by string work on std::filesystem paths. Each command reads its arguments
 * and, except for is_absolute, passes its path through normalize(), so the answers share one form.
 * The given path need not exist and symbolic links are not followed: "/a/link/.." becomes "/a"
 * wherever link points. A failed argument check or lookup ends the command early through TRY.
 */
#include "commands.hpp"

#include <fmt/format.h>

#include "error.hpp"
#include "models.hpp"
#include "core/utf8.hpp"

namespace pelmora::plugins::path {
namespace fs = std::filesystem;

// The application's own table is asked first; "Temp" is tried only when that has no entry, and
// comes from the system.
Result<fs::path> base_directory(const shell::Paths& paths, std::string_view name)
{
    if (auto found = paths.by_name(name))
        return *found;
    if (name == "Temp") {
        std::error_code ec;
        auto temp = fs::temp_directory_path(ec);
        if (ec)
            return fail(ec.message());
        return temp;
    }
    return fail(fmt::format(fmt::runtime(kUnknownDirectory), clipped(name)));
}

// "/a/./b//c/../" folds to "/a/b/", and dropping the empty last component leaves "/a/b". The root
// "/" has no file name either, but also no relative part, so it is kept.
fs::path normalize(const fs::path& path)
{
    if (path.empty())
        return ".";
    auto normal = path.lexically_normal();
    // lexically_normal keeps a trailing separator as an empty last component.
    if (!normal.has_filename() && normal.has_relative_path())
        normal = normal.parent_path();
    return normal;
}

namespace {

// An absolute part replaces everything before it, as operator/= does: "/a" and "/b" give "/b".
Result<fs::path> joined(shell::Call& call)
{
    auto parts = TRY(call.args.required<std::vector<std::string>>("paths"));
    if (parts.empty())
        return fail(std::string(kEmptyPaths));
    fs::path result;
    for (const auto& part : parts)
        result /= part;
    return result;
}

Result<Json> resolve_directory(shell::Call& call)
{
    auto directory = TRY(call.args.required<std::string>("directory"));
    auto sub = TRY(call.args.optional<std::string>("path"));
    auto base = TRY(base_directory(call.app.paths(), directory));
    if (sub && !sub->empty())
        base /= *sub;
    return normalize(base).string();
}

Result<Json> resolve(shell::Call& call)
{
    auto path = TRY(joined(call));
    // Relative input is anchored at the working directory: in "/work", the parts "a" and "../b"
    // give "/work/b".
    if (path.is_relative()) {
        std::error_code ec;
        auto cwd = fs::current_path(ec);
        if (ec)
            return fail(ec.message());
        path = cwd / path;
    }
    return normalize(path).string();
}

Result<Json> normalize_command(shell::Call& call)
{
    auto path = TRY(call.args.required<std::string>("path"));
    return normalize(path).string();
}

Result<Json> join(shell::Call& call)
{
    auto path = TRY(joined(call));
    return normalize(path).string();
}

// The root fails because it has no parent, while a bare name such as "c.txt" has an empty parent
// path and answers ".".
Result<Json> dirname(shell::Call& call)
{
    auto path = TRY(call.args.required<std::string>("path"));
    auto normal = normalize(path);
    if (normal == normal.root_path() || !normal.has_relative_path())
        return fail(fmt::format(fmt::runtime(kNoParent), clipped(path)));
    auto parent = normal.parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

Result<Json> extname(shell::Call& call)
{
    auto path = TRY(call.args.required<std::string>("path"));
    auto extension = normalize(path).extension().string();
    // extension() includes the dot, so a size below 2 covers both "README" (empty) and "name."
    // (the dot alone).
    if (extension.size() < 2)
        return fail(fmt::format(fmt::runtime(kNoExtension), clipped(path)));
    return extension.substr(1);
}

Result<Json> basename(shell::Call& call)
{
    auto path = TRY(call.args.required<std::string>("path"));
    auto ext = TRY(call.args.optional<std::string>("ext"));
    auto normal = normalize(path);
    auto name = normal.filename().string();
    // An empty argument normalizes to "." and therefore fails here too.
    if (name.empty() || name == "." || name == "..")
        return fail(fmt::format(fmt::runtime(kNoFileName), clipped(path)));
    // The suffix is cut only from a longer name: "c.txt" with ".txt" gives "c", but the name
    // ".txt" stays whole instead of becoming empty.
    if (ext && !ext->empty() && name.size() > ext->size() && name.compare(name.size() - ext->size(), ext->size(), *ext) == 0)
        name.resize(name.size() - ext->size());
    return name;
}

Result<Json> is_absolute(shell::Call& call)
{
    auto path = TRY(call.args.required<std::string>("path"));
    return fs::path(path).is_absolute();
}

}  // namespace

std::vector<shell::CommandSpec> commands()
{
    return {
        { "resolve_directory", shell::Runs::Inline, resolve_directory },
        { "resolve", shell::Runs::Inline, resolve },
        { "normalize", shell::Runs::Inline, normalize_command },
        { "join", shell::Runs::Inline, join },
        { "dirname", shell::Runs::Inline, dirname },
        { "extname", shell::Runs::Inline, extname },
        { "basename", shell::Runs::Inline, basename },
        { "is_absolute", shell::Runs::Inline, is_absolute },
    };
}

}  // namespace pelmora::plugins::path
