/*
 * Answers the page's questions about the system it runs on. Fixed values are worked out once, when
 * the command list is built, while locale and version are read anew at each call. Their parsing
 * takes plain inputs, apart from the code that reads the environment and files.
 */
#include "commands.hpp"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "models.hpp"

namespace pelmora::plugins::os {

// The first variable that is set and not empty decides, even when it names no language: LC_ALL=C
// gives nothing although LANG is de_DE.
std::optional<std::string> locale_from(const Environment& environment)
{
    for (auto name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        auto value = environment(name);
        if (!value || value->empty())
            continue;
        std::string tag = *value;
        // Drops the encoding and modifier: "de_DE.UTF-8" becomes "de_DE", then "de-DE" below.
        if (auto cut = tag.find_first_of(".@"); cut != std::string::npos)
            tag.resize(cut);
        if (tag.empty() || tag == "C" || tag == "POSIX")
            return std::nullopt;
        for (auto& c : tag) {
            if (c == '_')
                c = '-';
        }
        return tag;
    }
    return std::nullopt;
}

// Takes the first VERSION_ID that is not empty, so VERSION_ID="24.04" gives 24.04; without one the
// kernel release is the answer.
std::string version_from(std::string_view os_release_text, std::string_view kernel_release)
{
    std::istringstream lines { std::string(os_release_text) };
    for (std::string line; std::getline(lines, line);) {
        constexpr std::string_view key = "VERSION_ID=";
        if (line.rfind(key, 0) != 0)
            continue;
        auto value = line.substr(key.size());
        // The length check keeps a lone quote from being taken for a pair.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        if (!value.empty())
            return value;
    }
    return std::string(kernel_release);
}

namespace {

std::string architecture()
{
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "aarch64";
#else
    utsname info {};
    return uname(&info) == 0 ? info.machine : "unknown";
#endif
}

Result<Json> version(shell::Call&)
{
    utsname info {};
    std::string kernel = uname(&info) == 0 ? info.release : "";
    std::ifstream file("/etc/os-release");
    if (!file)
        file.open("/usr/lib/os-release");
    std::stringstream text;
    // If neither file opened, the text stays empty and version_from falls back to the kernel
    // release.
    text << file.rdbuf();
    return version_from(text.str(), kernel);
}

Result<Json> locale(shell::Call&)
{
    auto tag = locale_from([](std::string_view name) -> std::optional<std::string> {
        // getenv needs a terminated string, which a string_view does not promise.
        const char* value = std::getenv(std::string(name).c_str());
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
    return tag ? Json(*tag) : Json(nullptr);
}

shell::SyncHandler constant(std::string value)
{
    // The handler owns the value and returns a copy at each call.
    return [value = std::move(value)](shell::Call&) -> Result<Json> { return value; };
}

}  // namespace

std::vector<shell::CommandSpec> commands()
{
    return {
        { "arch", shell::Runs::Inline, constant(architecture()) },
        { "exe_extension", shell::Runs::Inline, constant(std::string(kExeExtension)) },
        { "family", shell::Runs::Inline, constant(std::string(kFamily)) },
        { "locale", shell::Runs::Inline, locale },
        { "os_type", shell::Runs::Inline, constant(std::string(kOsType)) },
        { "platform", shell::Runs::Inline, constant(std::string(kPlatform)) },
        { "version", shell::Runs::Inline, version },
    };
}

}  // namespace pelmora::plugins::os
