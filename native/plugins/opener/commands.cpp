/*
 * Carries out the opener's commands. Each reads its arguments, checks them, and only then has the
 * launcher open something on the main thread, answering null on success. A failed check returns an
 * error before anything is launched, and error texts quote the argument rather than its canonical
 * form.
 */
#include "commands.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <future>

#include <fmt/format.h>

#include "error.hpp"
#include "scope.hpp"
#include "core/utf8.hpp"

namespace pelmora::plugins::opener {
namespace {

// The template arrives as a run-time value, so fmt cannot check it while compiling; one with more
// placeholders than arguments throws.
std::string format(std::string_view text, const auto&... args) { return fmt::format(fmt::runtime(text), args...); }

// Refuses the mere presence of `with`, even as an empty string.
Result<void> refuse_open_with(shell::Call& call)
{
    auto with = TRY(call.args.optional<std::string>("with"));
    if (with)
        return fail(std::string(error::kOpenWithUnsupported));
    return {};
}

// Launches on the main thread (GIO's launch context lives there) and waits for its outcome.
Result<void> on_main(shell::AppHandle& app, std::function<Result<void>()> launch)
{
    std::promise<Result<void>> done;
    auto outcome = done.get_future();
    // Capturing by reference works because get() below holds this frame until the launch has set
    // its result.
    app.run_on_main([&] { done.set_value(launch()); });
    return outcome.get();
}

bool ends_with_desktop(const std::filesystem::path& path)
{
    auto ext = path.extension().string();
    // Lower-cased first, so "x.Desktop" counts too.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".desktop";
}

}  // namespace

Result<std::filesystem::path> openable_path(const std::string& path)
{
    std::error_code ec;
    // Symbolic links are resolved first, so the type, execute bits and extension examined below
    // are those of the target, not of the link.
    auto canonical = std::filesystem::canonical(path, ec);
    if (ec)
        return fail(format(error::kNoSuchPath, clipped(path), ec.message()));
    struct stat info { };
    if (::stat(canonical.c_str(), &info) != 0)
        return fail(format(error::kNoSuchPath, clipped(path), std::strerror(errno)));
    const bool regular = S_ISREG(info.st_mode);
    // One execute bit of the three is enough. Only regular files are asked, since on a folder the
    // bit means search permission: a 0755 folder passes, a 0755 file does not.
    const bool program = regular && (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH));
    if ((!regular && !S_ISDIR(info.st_mode)) || program || ends_with_desktop(canonical))
        return fail(format(error::kNeverOpened, clipped(path)));
    return canonical;
}

Result<Json> open_url(shell::Call& call, Launcher& launcher)
{
    auto url = TRY(call.args.required<std::string>("url"));
    TRY(refuse_open_with(call));
    const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
    if (!clean || !scope::url_allowed(call.access, url))
        return fail(format(error::kUrlNotAllowed, clipped(url)));
    if (auto opened = on_main(call.app, [&] { return launcher.open_uri(url); }); !opened)
        return fail(format(error::kLaunchFailed, clipped(url), opened.error()));
    return nullptr;
}

Result<Json> open_path(shell::Call& call, Launcher& launcher)
{
    auto path = TRY(call.args.required<std::string>("path"));
    TRY(refuse_open_with(call));
    auto canonical = TRY(openable_path(path));
    // The scope judges the same canonical path the launcher gets, so ".." or a link cannot make
    // the two differ.
    if (!scope::path_allowed(call.access, call.app.paths(), canonical))
        return fail(format(error::kPathNotAllowed, clipped(path)));
    if (auto opened = on_main(call.app, [&] { return launcher.open_path(canonical); }); !opened)
        return fail(format(error::kLaunchFailed, clipped(path), opened.error()));
    return nullptr;
}

// `path` and `paths` may come together and are then joined; with neither, or only an empty list,
// the call fails as missing `path`.
Result<Json> reveal_item_in_dir(shell::Call& call, Launcher& launcher)
{
    std::vector<std::string> items;
    auto one = TRY(call.args.optional<std::string>("path"));
    auto many = TRY(call.args.optional<std::vector<std::string>>("paths"));
    if (one)
        items.push_back(*one);
    if (many)
        items.insert(items.end(), many->begin(), many->end());
    if (items.empty())
        return fail(call.args.missing("path"));

    // Every item is checked before any folder opens, so a bad item opens nothing.
    std::vector<std::filesystem::path> folders;
    for (const auto& item : items) {
        std::error_code ec;
        auto canonical = std::filesystem::canonical(item, ec);
        if (ec)
            return fail(format(error::kNoSuchPath, clipped(item), ec.message()));
        auto folder = canonical.has_parent_path() ? canonical.parent_path() : canonical;
        // Keeps the first mention of a folder, so two files in one folder open it once.
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    // The first failed launch ends the call; folders opened before it stay open.
    for (const auto& folder : folders)
        if (auto opened = on_main(call.app, [&] { return launcher.open_path(folder); }); !opened)
            return fail(format(error::kLaunchFailed, clipped(folder.string()), opened.error()));
    return nullptr;
}

}  // namespace pelmora::plugins::opener
