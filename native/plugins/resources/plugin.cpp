#include "plugin.hpp"

#include <fmt/format.h>

#include "plugins/common/dispatch.hpp"
#include "shell/resource_table.hpp"

namespace pelmora::plugins::resources {

inline constexpr const char* kUnknownResource = "unknown resource id: {}";

shell::Plugin plugin()
{
    auto close = [](Call& call) -> Result<Json> {
        auto rid = call.args.required<std::uint32_t>("rid");
        if (!rid)
            return fail(rid.error());
        if (!shell::resource_table(call.app.state())->close(*rid))
            return fail(fmt::format(fmt::runtime(kUnknownResource), *rid));
        return nullptr;
    };
    return shell::Plugin { kName, {}, make_invoke({ { "close", Runs::Inline, close } }) };
}

}  // namespace pelmora::plugins::resources
