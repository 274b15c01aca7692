/*
 * Builds the vault plug-in: the password goes into guarded memory, one Vault takes it over, and
 * the command table binds handlers to that vault. Because they share it, a snapshot opened by one
 * command is there for the next. Commands that are merely refused run inline, as they need neither
 * key nor file.
 */
#include "plugin.hpp"

#include <fmt/format.h>

#include "build_settings.hpp"
#include "commands.hpp"
#include "error.hpp"

namespace pelmora::plugins::vault {

const char* configured_password() { return build_settings::kPassword; }

Result<shell::Plugin> plugin(const std::filesystem::path& salt_file) { return plugin(salt_file, configured_password()); }

Result<shell::Plugin> plugin(const std::filesystem::path& salt_file, const std::string& password)
{
    auto guarded = GuardedBytes::copy_of(password);
    if (!guarded)
        return fail(fmt::format(fmt::runtime(error::kPassword), guarded.error()));
    // This stores the password and the path; salt and key wait for Vault::initialize.
    auto vault = std::make_shared<Vault>(std::move(*guarded), salt_file);

    // Adapts a two-argument command to the table's one-argument handler. The shared pointer is
    // captured by value because the handlers outlive this function.
    const auto with_vault
        = [vault](Result<Json> (*command)(shell::Call&, Vault&)) { return [vault, command](shell::Call& call) { return command(call, *vault); }; };
    // Blocking: key derivation and file access.
    return shell::Plugin { kName, {},
        shell::CommandTable({
            { "initialize", shell::Runs::Blocking, with_vault(initialize) },
            { "create_client", shell::Runs::Blocking, with_vault(create_client) },
            { "load_client", shell::Runs::Blocking, with_vault(load_client) },
            { "get_store_record", shell::Runs::Blocking, with_vault(get_store_record) },
            { "remove_store_record", shell::Runs::Blocking, with_vault(remove_store_record) },
            { "save", shell::Runs::Blocking, with_vault(save) },
            { "save_secret", shell::Runs::Inline, unsupported },
            { "save_store_record", shell::Runs::Inline, unsupported },
            { "execute_procedure", shell::Runs::Inline, unsupported },
        }) };
}

}  // namespace pelmora::plugins::vault
