/*
 * Lets the page close an object by its id. The table is looked up in the application's state on
 * each call, not when the plug-in is built, and an id that it cannot close becomes an error.
 */
#include "plugin.hpp"

#include <fmt/format.h>

#include "shell/command.hpp"
#include "shell/resource_table.hpp"

namespace pelmora::plugins::resources {

inline constexpr const char* kUnknownResource = "unknown resource id: {}";

shell::Plugin plugin()
{
    auto close = [](shell::Call& call) -> Result<Json> {
        auto rid = TRY(call.args.required<std::uint32_t>("rid"));
        if (!shell::resource_table(call.app.state())->close(rid))
            return fail(fmt::format(fmt::runtime(kUnknownResource), rid));
        return nullptr;
    };
    return shell::Plugin { kName, {}, shell::CommandTable({ { "close", shell::Runs::Inline, close } }) };
}

}  // namespace pelmora::plugins::resources
