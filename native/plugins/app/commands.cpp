#include "commands.hpp"

#include "models.hpp"

namespace pelmora::plugins::app {
namespace {

const std::string& first_set(const std::string& preferred, const std::string& fallback)
{
    return preferred.empty() ? fallback : preferred;
}

Result<Json> version(Call& call)
{
    const auto& context = call.app.context();
    return first_set(context.config.version, context.package.version);
}

Result<Json> name(Call& call)
{
    const auto& context = call.app.context();
    return first_set(context.config.product_name, context.package.name);
}

Result<Json> identifier(Call& call) { return call.app.context().config.identifier; }

Result<Json> shell_version(Call&) { return std::string(kShellVersion); }

// Builds run from a folder, not from an installed package, so the bundle kind is unknown.
Result<Json> bundle_type(Call&) { return nullptr; }

Result<Json> supports_multiple_windows(Call&) { return true; }

}  // namespace

std::vector<CommandSpec> commands()
{
    return {
        { "version", Runs::Inline, version },
        { "name", Runs::Inline, name },
        { "shell_version", Runs::Inline, shell_version },
        { "identifier", Runs::Inline, identifier },
        { "bundle_type", Runs::Inline, bundle_type },
        { "supports_multiple_windows", Runs::Inline, supports_multiple_windows },
    };
}

}  // namespace pelmora::plugins::app
