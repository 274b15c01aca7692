/*
 * Answers the app plug-in's commands, each with one small handler that reads the application
 * context or gives a constant. No handler decodes arguments or changes state, and all are listed
 * to run inline. The table at the end ties the command names to the handlers.
 */
#include "commands.hpp"

#include "models.hpp"

namespace pelmora::plugins::app {
namespace {

// Returns a reference to one of its arguments, so both must outlive the use of the result; a
// temporary passed here would dangle. The callers pass strings held by the context.
const std::string& first_set(const std::string& preferred, const std::string& fallback) { return preferred.empty() ? fallback : preferred; }

Result<Json> version(shell::Call& call)
{
    const auto& context = call.app.context();
    return first_set(context.config.version, context.package.version);
}

Result<Json> name(shell::Call& call)
{
    const auto& context = call.app.context();
    return first_set(context.config.product_name, context.package.name);
}

Result<Json> identifier(shell::Call& call) { return call.app.context().config.identifier; }

Result<Json> shell_version(shell::Call&) { return std::string(kShellVersion); }

// Builds run from a folder, not from an installed package, so the bundle kind is unknown.
Result<Json> bundle_type(shell::Call&) { return nullptr; }

Result<Json> supports_multiple_windows(shell::Call&) { return true; }

}  // namespace

std::vector<shell::CommandSpec> commands()
{
    return {
        { "version", shell::Runs::Inline, version },
        { "name", shell::Runs::Inline, name },
        { "shell_version", shell::Runs::Inline, shell_version },
        { "identifier", shell::Runs::Inline, identifier },
        { "bundle_type", shell::Runs::Inline, bundle_type },
        { "supports_multiple_windows", shell::Runs::Inline, supports_multiple_windows },
    };
}

}  // namespace pelmora::plugins::app
