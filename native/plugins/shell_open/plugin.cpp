/*
 * Opens links through a launcher after checking them against a short list of schemes. The open
 * command refuses a chosen program first, then an unsuitable link, and only then reaches the
 * launcher, on the main thread.
 */
#include "plugin.hpp"

#include <algorithm>
#include <cctype>
#include <future>

#include <fmt/format.h>

#include "error.hpp"
#include "shell/command.hpp"
#include "core/utf8.hpp"

namespace pelmora::plugins::shell_open {
namespace {

bool starts_with_nocase(std::string_view text, std::string_view prefix)
{
    // The size check comes first so that equal() cannot read past the end of text. The casts are
    // needed because tolower() is undefined for negative char values.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

Result<Json> open(shell::Call& call, opener::Launcher& launcher)
{
    auto path = TRY(call.args.required<std::string>("path"));
    auto with = TRY(call.args.optional<std::string>("with"));
    if (with)
        return fail(std::string(error::kOpenWithUnsupported));
    if (!openable_link(path))
        return fail(fmt::format(fmt::runtime(error::kNotAllowed), clipped(path)));
    std::promise<Result<void>> done;
    auto outcome = done.get_future();
    // The task borrows locals by reference, which holds because get() below does not return until
    // the result is set.
    call.app.run_on_main([&] { done.set_value(launcher.open_uri(path)); });
    if (auto opened = outcome.get(); !opened)
        return fail(fmt::format(fmt::runtime(error::kLaunchFailed), path, opened.error()));
    return nullptr;
}

}  // namespace

bool openable_link(const std::string& link)
{
    // Taking the byte as unsigned keeps UTF-8 bytes from 0x80 up from turning negative and being
    // refused as blanks.
    if (std::any_of(link.begin(), link.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
        return false;
    for (std::string_view prefix : { "http://", "https://", "mailto:", "tel:" })
        if (starts_with_nocase(link, prefix))
            return link.size() > prefix.size() && link[prefix.size()] != '/';
    return false;
}

shell::Plugin plugin() { return plugin(opener::system_launcher()); }

shell::Plugin plugin(std::shared_ptr<opener::Launcher> launcher)
{
    // The captured shared_ptr keeps the launcher alive as long as the command.
    return shell::Plugin { kName, {}, shell::CommandTable({ { "open", shell::Runs::Blocking, [launcher](shell::Call& c) { return open(c, *launcher); } } }) };
}

}  // namespace pelmora::plugins::shell_open
