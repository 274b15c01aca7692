/*
 * Decodes and checks the JSON arguments of the event commands, then hands them to the shell's
 * EventHub. The event name is checked first, then the id where a command takes one, and TRY
 * returns the first error text before the hub is touched.
 */
#include "commands.hpp"

#include <cctype>

#include <fmt/format.h>

#include "core/json_decode.hpp"
#include "error.hpp"
#include "models.hpp"

namespace pelmora::plugins::event {
namespace {

bool valid_event_name(const std::string& name)
{
    if (name.empty())
        return false;
    // The unsigned type matters: std::isalnum is undefined for the negative values that a signed
    // char gives for bytes above 127.
    for (unsigned char c : name) {
        if (!std::isalnum(c) && c != '-' && c != '/' && c != ':' && c != '_')
            return false;
    }
    return true;
}

Result<std::string> event_name(const json_decode::CommandArgs& args)
{
    // An array or a scalar has no keys to look up, so it gets a text of its own that names no
    // argument.
    if (!args.args.is_object())
        return fail(fmt::format(fmt::runtime(kArgsNotObject), args.command));
    auto it = args.args.find("event");
    if (it == args.args.end() || !it->is_string())
        return fail(args.invalid("event", std::string(kExpectedString)));
    auto name = it->get<std::string>();
    if (!valid_event_name(name))
        return fail(args.invalid("event", std::string(kEventNameRule)));
    return name;
}

Result<std::uint64_t> id_arg(const json_decode::CommandArgs& args, std::string_view key)
{
    auto it = args.args.find(key);
    // The sign is tested on the signed reading, so -1 is refused here instead of wrapping to
    // 18446744073709551615 below.
    if (it == args.args.end() || !it->is_number_integer() || it->get<std::int64_t>() < 0)
        return fail(args.invalid(key, std::string(kExpectedId)));
    return it->get<std::uint64_t>();
}

}  // namespace

Result<Json> listen(shell::EventHub& hub, const json_decode::CommandArgs& args)
{
    auto event = TRY(event_name(args));
    auto handler = TRY(id_arg(args, "handler"));
    ListenArgs decoded { event, handler };
    return hub.listen(decoded.event, decoded.handler);
}

Result<Json> unlisten(shell::EventHub& hub, const json_decode::CommandArgs& args)
{
    auto event = TRY(event_name(args));
    auto id = TRY(id_arg(args, "eventId"));
    UnlistenArgs decoded { event, id };
    hub.unlisten(decoded.event, decoded.event_id);
    return Json(nullptr);
}

Result<Json> emit(shell::EventHub& hub, shell::AppHandle& app, const json_decode::CommandArgs& args)
{
    auto event = TRY(event_name(args));
    // With one web view every target is the main window's page.
    EmitArgs decoded { event, args.args.value("payload", Json(nullptr)) };
    hub.emit(decoded.event, decoded.payload, app);
    return Json(nullptr);
}

}  // namespace pelmora::plugins::event
