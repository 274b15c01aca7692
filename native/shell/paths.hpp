#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <string>

#include "core/result.hpp"

namespace pelmora::shell {

// The application's base directories. On this platform they follow the XDG base-directory rules
// with the application identifier as the folder name.
class Paths {
public:
    struct Roots {
        std::filesystem::path home;
        std::filesystem::path data_home;  // $XDG_DATA_HOME or ~/.local/share
        std::filesystem::path config_home;  // $XDG_CONFIG_HOME or ~/.config
        std::filesystem::path cache_home;  // $XDG_CACHE_HOME or ~/.cache
        std::filesystem::path state_home;  // $XDG_STATE_HOME or ~/.local/state
        std::filesystem::path download;  // the user's Downloads folder
        std::filesystem::path runtime;  // $XDG_RUNTIME_DIR, else the temporary folder
        std::filesystem::path resources;  // the resource directory
        std::filesystem::path executable;  // the running executable's path
    };

    Paths() = default;
    Paths(std::string identifier, Roots roots)
        : m_identifier(std::move(identifier))
        , m_roots(std::move(roots))
    {
    }

    // Reads HOME and the XDG variables of the process environment.
    static Paths from_environment(std::string identifier);

    // Each answers an error when the root it depends on is unknown (no home directory).
    Result<std::filesystem::path> app_data() const;
    Result<std::filesystem::path> app_config() const;
    Result<std::filesystem::path> app_local_data() const;
    Result<std::filesystem::path> app_cache() const;
    Result<std::filesystem::path> app_log() const;
    Result<std::filesystem::path> resources() const;
    Result<std::filesystem::path> download() const;
    Result<std::filesystem::path> home() const;
    Result<std::filesystem::path> runtime() const;
    Result<std::filesystem::path> executable() const;

    // A base directory by the variable that scopes name it ("APPDATA", "HOME", "RESOURCE", ...) or
    // by the name that the page's path calls use ("AppData", "Home", "Resource", ...); nullopt for
    // a name that is neither.
    std::optional<Result<std::filesystem::path>> by_variable(std::string_view variable) const;
    std::optional<Result<std::filesystem::path>> by_name(std::string_view name) const;

    const std::string& identifier() const { return m_identifier; }
    const Roots& roots() const { return m_roots; }

private:
    std::string m_identifier;
    Roots m_roots;
};

}  // namespace pelmora::shell
