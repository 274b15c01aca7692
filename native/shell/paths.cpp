/*
 * Works out the base directories once from the process environment, then answers lookups from
 * those stored roots without reading the environment again. An unset or unusable variable becomes
 * an empty path, which stands for "unknown" all the way through; the accessors turn it into an
 * error through known(). The string lookups go through one table of accessor pointers, so they
 * give the same answers and errors as direct calls.
 */
#include "paths.hpp"

#include <cstdlib>
#include <unistd.h>

namespace pelmora::shell {
namespace {

std::filesystem::path env_path(const char* name)
{
    const char* value = std::getenv(name);
    // XDG: a relative path in these variables is invalid and is ignored.
    if (!value || !*value || value[0] != '/')
        return {};
    return value;
}

// An explicitly set directory wins; without one the fallback needs a home, so with neither the
// result stays empty. With home /home/u and fallback ".cache" it gives /home/u/.cache.
std::filesystem::path or_home(const std::filesystem::path& set, const std::filesystem::path& home, const char* fallback)
{
    if (!set.empty())
        return set;
    if (home.empty())
        return {};
    return home / fallback;
}

Result<std::filesystem::path> known(const std::filesystem::path& path, const char* what)
{
    if (path.empty())
        return fail(std::string("unknown ") + what + " directory");
    return path;
}

}  // namespace

Paths Paths::from_environment(std::string identifier)
{
    Roots roots;
    roots.home = env_path("HOME");
    roots.data_home = or_home(env_path("XDG_DATA_HOME"), roots.home, ".local/share");
    roots.config_home = or_home(env_path("XDG_CONFIG_HOME"), roots.home, ".config");
    roots.cache_home = or_home(env_path("XDG_CACHE_HOME"), roots.home, ".cache");
    roots.state_home = or_home(env_path("XDG_STATE_HOME"), roots.home, ".local/state");
    roots.download = or_home(env_path("XDG_DOWNLOAD_DIR"), roots.home, "Downloads");
    roots.runtime = env_path("XDG_RUNTIME_DIR");
    // The runtime directory has no fallback under the home directory, so the temporary folder
    // takes its place.
    if (roots.runtime.empty())
        roots.runtime = std::filesystem::temp_directory_path();
    // With an error code a failed read_symlink gives an empty path instead of throwing. The
    // executable and resource roots then both stay empty, and their accessors answer errors.
    std::error_code ec;
    roots.executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Resources lie beside the executable (a build tree or an installed bundle folder).
    if (!roots.executable.empty())
        roots.resources = roots.executable.parent_path();
    return Paths(std::move(identifier), std::move(roots));
}

Result<std::filesystem::path> Paths::app_data() const
{
    // map touches just a known root and passes an error through unchanged. With data root
    // /home/u/.local/share and identifier app.id the answer is /home/u/.local/share/app.id; the
    // folder is not created here.
    return known(m_roots.data_home, "data").map([&](auto p) { return p / m_identifier; });
}
Result<std::filesystem::path> Paths::app_config() const
{
    return known(m_roots.config_home, "config").map([&](auto p) { return p / m_identifier; });
}
Result<std::filesystem::path> Paths::app_local_data() const
{
    // Linux has no roaming data: local data lives beside the data, as other toolkits do.
    return app_data();
}
Result<std::filesystem::path> Paths::app_cache() const
{
    return known(m_roots.cache_home, "cache").map([&](auto p) { return p / m_identifier; });
}
Result<std::filesystem::path> Paths::app_log() const
{
    return known(m_roots.state_home, "state").map([&](auto p) { return p / m_identifier / "logs"; });
}
Result<std::filesystem::path> Paths::resources() const { return known(m_roots.resources, "resource"); }
Result<std::filesystem::path> Paths::download() const { return known(m_roots.download, "download"); }
Result<std::filesystem::path> Paths::home() const { return known(m_roots.home, "home"); }
Result<std::filesystem::path> Paths::runtime() const { return known(m_roots.runtime, "runtime"); }
Result<std::filesystem::path> Paths::executable() const { return known(m_roots.executable, "executable"); }

namespace {

// The base directories, each under the variable of scopes and the name of the page's path calls.
struct BaseDirectory {
    std::string_view variable;
    std::string_view name;
    Result<std::filesystem::path> (Paths::*directory)() const;
};

// A row serves both lookups, so a directory added here becomes reachable by variable and by name
// together. The runtime and executable directories have no row and are reachable through their
// accessors alone.
constexpr BaseDirectory kBaseDirectories[] = {
    { "APPCONFIG", "AppConfig", &Paths::app_config },
    { "APPDATA", "AppData", &Paths::app_data },
    { "APPLOCALDATA", "AppLocalData", &Paths::app_local_data },
    { "APPCACHE", "AppCache", &Paths::app_cache },
    { "APPLOG", "AppLog", &Paths::app_log },
    { "HOME", "Home", &Paths::home },
    { "DOWNLOAD", "Download", &Paths::download },
    { "RESOURCE", "Resource", &Paths::resources },
};

}  // namespace

// The two layers of the result differ: nullopt means that no row has this exact, case-sensitive
// name, while an inner error means that the name is known but its root is not.
std::optional<Result<std::filesystem::path>> Paths::by_variable(std::string_view variable) const
{
    for (const auto& base : kBaseDirectories) {
        if (base.variable == variable)
            return (this->*base.directory)();
    }
    return std::nullopt;
}

std::optional<Result<std::filesystem::path>> Paths::by_name(std::string_view name) const
{
    for (const auto& base : kBaseDirectories) {
        if (base.name == name)
            return (this->*base.directory)();
    }
    return std::nullopt;
}

}  // namespace pelmora::shell
