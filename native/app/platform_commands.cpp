#include <fmt/format.h>

#include "auth/auth_state.hpp"
#include "core/json_decode.hpp"
#include "crash_record.hpp"
#include "dispatcher.hpp"

namespace pelmora::app {
namespace {

using shell::AppHandle;
using shell::CommandDef;
using shell::Invoke;
using shell::RunMode;

inline constexpr std::string_view kUsePlatformShare = "Use the platform share API";

json_decode::CommandArgs args_of(const Invoke& invoke)
{
    return json_decode::CommandArgs { invoke.command, invoke.args, invoke.bytes_payload.has_value() };
}

CommandDef inline_command(std::string name, shell::InlineHandler run)
{
    return CommandDef { std::move(name), RunMode::Inline, std::move(run), {} };
}

// A task command of the phone editions: decodes its arguments, changes nothing here and answers
// a fixed value.
CommandDef fixed_task(std::string name, std::vector<std::string> string_keys, std::vector<std::string> i32_keys, Result<Json> answer)
{
    return CommandDef { std::move(name), RunMode::Task, {},
        [string_keys, i32_keys, answer](const Invoke& invoke, AppHandle&) -> asio::awaitable<Result<Json>> {
            auto args = args_of(invoke);
            for (const auto& key : string_keys) {
                if (auto value = args.string(key); !value)
                    co_return fail(value.error());
            }
            for (const auto& key : i32_keys) {
                if (auto value = args.i32(key); !value)
                    co_return fail(value.error());
            }
            co_return answer;
        } };
}

Result<Json> share(const Invoke& invoke, std::string_view key)
{
    if (auto value = args_of(invoke).string(key); !value)
        return fail(value.error());
    return fail(std::string(kUsePlatformShare));
}

Result<Json> toggle(const Invoke& invoke)
{
    if (auto value = args_of(invoke).boolean("enabled"); !value)
        return fail(value.error());
    return Json(nullptr);
}

Result<Json> stop_auth_refresh_scheduler(const Invoke&, AppHandle& app)
{
    auto state = app.state().try_get<auth::AuthState>();
    if (!state)
        return Json(nullptr);
    if (auto stopped = auth::abort_refresh_task(*state); !stopped)
        return fail(stopped.error());
    return Json(nullptr);
}

}  // namespace

shell::CommandList own_commands()
{
    shell::CommandList commands;
    commands.push_back(inline_command("system_share_text", [](const Invoke& i, AppHandle&) { return share(i, "text"); }));
    commands.push_back(inline_command("system_share_file", [](const Invoke& i, AppHandle&) { return share(i, "path"); }));
    commands.push_back(inline_command("set_keep_screen_on", [](const Invoke& i, AppHandle&) { return toggle(i); }));
    commands.push_back(inline_command("set_video_fullscreen", [](const Invoke& i, AppHandle&) { return toggle(i); }));
    commands.push_back(inline_command("take_pending_native_crash", [](const Invoke&, AppHandle& app) { return take_pending_native_crash(app.paths()); }));
    commands.push_back(inline_command("stop_auth_refresh_scheduler", stop_auth_refresh_scheduler));

    commands.push_back(fixed_task("request_app_review", {}, {}, nullptr));
    commands.push_back(fixed_task("get_fcm_token", {}, {}, Json { { "token", nullptr } }));
    commands.push_back(fixed_task("are_notifications_enabled", {}, {}, true));
    commands.push_back(fixed_task("request_notification_permission", {}, {}, nullptr));
    commands.push_back(fixed_task("open_notification_settings", {}, {}, nullptr));
    commands.push_back(fixed_task("set_notification_badge_count", {}, { "count" }, nullptr));
    return commands;
}

shell::CommandList phone_only_fallbacks()
{
    shell::CommandList commands;
    commands.push_back(fixed_task("sign_in_with_apple", {}, {}, fail("sign_in_with_apple is only available on iOS")));
    commands.push_back(fixed_task("start_ios_camera_recording",
        { "destPath", "stableCameraWarning", "rotatePrompt", "cancelLabel", "retryLabel", "levelLabels" }, {},
        fail("Camera recording is only available on iOS")));
    return commands;
}

}  // namespace pelmora::app
