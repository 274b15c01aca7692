/*
 * Renames the offline database and its log files within their folder, so that a new database can
 * start under the old name. The command handler gets the folder from offline_db_file and the time
 * from the application's clock, and passes both to set_offline_db_aside. That function settles on
 * one stamp for all the names before it moves the first file.
 */
#include "offline_db_aside.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "offline_db.hpp"
#include "shell/clock.hpp"

namespace pelmora::app {
namespace stdfs = std::filesystem;
namespace {

constexpr std::string_view kFileName = "offline.db";
constexpr std::array<std::string_view, 3> kSuffixes { "", "-wal", "-shm" };

// Looks at the entry itself and does not follow a link, so a dangling link counts as present; an
// ordinary exists() would report it as absent.
bool present(const stdfs::path& path)
{
    std::error_code ec;
    return stdfs::exists(stdfs::symlink_status(path, ec));
}

Result<Json> offline_db_set_aside(shell::Call& call)
{
    // Without the key the answer is false, and whatever stands in the database's place is moved. A
    // value that is not a boolean ends the call here, before any file is touched.
    auto unless_regular = TRY(call.args.optional<bool>("unlessRegularFile")).value_or(false);
    auto file = TRY(offline_db_file(call.app.paths(), "sqlite:offline.db"));
    auto moved
        = TRY(set_offline_db_aside(file.parent_path(), shell::clock_of(call.app).now_ms(), unless_regular ? AsideWhen::NotARegularFile : AsideWhen::Always));
    if (!moved)
        return nullptr;
    return *moved;
}

}  // namespace

Result<std::optional<std::string>> set_offline_db_aside(const stdfs::path& directory, std::int64_t now_ms, AsideWhen when)
{
    const auto file = directory / kFileName;
    if (!present(file))
        return std::optional<std::string>();
    std::error_code ec;
    // Following a link: a link to a sound file is a sound file.
    if (when == AsideWhen::NotARegularFile && stdfs::is_regular_file(stdfs::status(file, ec)))
        return std::optional<std::string>();

    // An earlier file set aside in the same millisecond is never replaced.
    auto stamp = now_ms;
    // Holds `stamp` by reference, so the loop below changes the names it builds. Stamp 1000 with
    // "-wal" gives "offline.db.corrupt-1000-wal".
    const auto aside = [&](std::string_view suffix) { return directory / fmt::format("{}{}{}{}", kFileName, kOfflineDbAsideInfix, stamp, suffix); };
    // Every name of the group must be free. A lone "-wal" file under a stamp is enough to go on to
    // the next number, since a rename would replace it without an error.
    while (std::any_of(kSuffixes.begin(), kSuffixes.end(), [&](auto suffix) { return present(aside(suffix)); }))
        ++stamp;
    for (auto suffix : kSuffixes) {
        auto from = directory / fmt::format("{}{}", kFileName, suffix);
        // A database need not have log files, so a missing one is no failure.
        if (!present(from))
            continue;
        stdfs::rename(from, aside(suffix), ec);
        if (ec)
            return fail(fmt::format(fmt::runtime(kOfflineDbSetAside), ec.message()));
    }
    return std::optional<std::string>(aside("").filename().string());
}

std::vector<shell::CommandSpec> offline_db_aside_commands()
{
    return {
        { "offline_db_set_aside", shell::Runs::Blocking, shell::SyncHandler(offline_db_set_aside) },
    };
}

}  // namespace pelmora::app
