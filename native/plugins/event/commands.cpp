#include "commands.hpp"

#include <cctype>

#include <fmt/format.h>

#include "core/json_decode.hpp"
#include "error.hpp"
#include "models.hpp"

namespace pelmora::plugins::event {
namespace {

Unexpected invalid(std::string_view arg, std::string_view command, std::string_view reason)
{
    return fail(fmt::format(fmt::runtime(json_decode::kInvalidArgs), arg, command, reason));
}

bool valid_event_name(const std::string& name)
{
    if (name.empty())
        return false;
    for (unsigned char c : name) {
        if (!std::isalnum(c) && c != '-' && c != '/' && c != ':' && c != '_')
            return false;
    }
    return true;
}

Result<std::string> event_name(const Json& args, std::string_view command)
{
    if (!args.is_object())
        return fail(fmt::format(fmt::runtime(kArgsNotObject), command));
    auto it = args.find("event");
    if (it == args.end() || !it->is_string())
        return invalid("event", command, kExpectedString);
    auto name = it->get<std::string>();
    if (!valid_event_name(name))
        return invalid("event", command, kEventNameRule);
    return name;
}

Result<std::uint64_t> id_arg(const Json& args, std::string_view key, std::string_view command)
{
    auto it = args.find(key);
    if (it == args.end() || !it->is_number_integer() || it->get<std::int64_t>() < 0)
        return invalid(key, command, kExpectedId);
    return it->get<std::uint64_t>();
}

}  // namespace

Result<Json> listen(shell::EventHub& hub, const Json& args)
{
    auto event = TRY(event_name(args, "listen"));
    auto handler = TRY(id_arg(args, "handler", "listen"));
    ListenArgs decoded { event, handler };
    return hub.listen(decoded.event, decoded.handler);
}

Result<Json> unlisten(shell::EventHub& hub, const Json& args)
{
    auto event = TRY(event_name(args, "unlisten"));
    auto id = TRY(id_arg(args, "eventId", "unlisten"));
    UnlistenArgs decoded { event, id };
    hub.unlisten(decoded.event, decoded.event_id);
    return Json(nullptr);
}

Result<Json> emit(shell::EventHub& hub, shell::AppHandle& app, const std::string& command, const Json& args)
{
    auto event = TRY(event_name(args, command));
    // With one web view every target is the main window's page.
    EmitArgs decoded { event, args.value("payload", Json(nullptr)) };
    hub.emit(decoded.event, decoded.payload, app);
    return Json(nullptr);
}

}  // namespace pelmora::plugins::event
