/*
 * Joins the command lists of the application's modules into one and builds the command table from
 * it; the order of joining decides between two definitions of one name.
 */
#include "dispatcher.hpp"

#include "auth/commands.hpp"
#include "offline_db.hpp"
#include "offline_db_aside.hpp"
#include "upload/commands.hpp"
#include "video/commands.hpp"

namespace pelmora::app {

std::vector<shell::CommandSpec> all_commands()
{
    auto commands = own_commands();
    // The fallbacks stand last because the first definition of a name wins. Each `module` is a
    // copy of a constant list element, which is what allows its specs to be moved out.
    for (auto module : { offline_db_commands(), offline_db_aside_commands(), auth::commands(), video::commands(), upload::commands(), phone_only_fallbacks() })
        commands.insert(commands.end(), std::make_move_iterator(module.begin()), std::make_move_iterator(module.end()));
    return commands;
}

shell::CommandTable command_table() { return shell::CommandTable(all_commands()); }

}  // namespace pelmora::app
