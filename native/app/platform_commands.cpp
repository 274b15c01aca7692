/*
 * Builds the lists of commands this application answers itself, each with a name, a way to run and
 * a handler. Many have no effect on this platform, but they still decode their arguments first, so
 * a malformed call gets an argument error and only a well-formed one gets the fixed answer.
 * Commands that do real work, such as saving a PDF or taking a crash record, are handed on to
 * functions defined elsewhere.
 */
#include <fmt/format.h>

#include "auth/auth_state.hpp"
#include "crash_record.hpp"
#include "dispatcher.hpp"
#include "pdf_export.hpp"

namespace pelmora::app {
namespace {

using shell::Call;
using shell::CommandSpec;
using shell::Runs;

inline constexpr std::string_view kUsePlatformShare = "Use the platform share API";

// A task command of the phone editions: decodes its arguments, changes nothing here and answers
// a fixed value.
CommandSpec fixed_task(std::string name, std::vector<std::string> string_keys, std::vector<std::string> i32_keys, Result<Json> answer)
{
    // The handler is kept in the command table after this function has returned, so it holds
    // copies of the keys and the answer. String keys are checked before integer keys, and the
    // first one that fails ends the call.
    auto handler = [string_keys, i32_keys, answer](Call& call) -> asio::awaitable<Result<Json>> {
        for (const auto& key : string_keys)
            CO_TRY(call.args.required<std::string>(key));
        for (const auto& key : i32_keys)
            CO_TRY(call.args.required<std::int32_t>(key));
        co_return answer;
    };
    return CommandSpec { std::move(name), Runs::Task, shell::TaskHandler(handler) };
}

shell::SyncHandler share(std::string key)
{
    // The key is an argument's name, not its value: the same handler serves "text" and "path".
    return [key](Call& call) -> Result<Json> {
        TRY(call.args.required<std::string>(key));
        return fail(std::string(kUsePlatformShare));
    };
}

Result<Json> toggle(Call& call)
{
    TRY(call.args.required<bool>("enabled"));
    return nullptr;
}

Result<Json> stop_auth_refresh_scheduler(Call& call)
{
    auto state = call.app.state().try_get<auth::AuthState>();
    // Without a registered sign-in state there is nothing to stop and the call succeeds; a failed
    // abort is passed on to the caller.
    if (state)
        TRY(auth::abort_refresh_task(*state));
    return nullptr;
}

}  // namespace

std::vector<CommandSpec> own_commands()
{
    std::vector<CommandSpec> commands {
        { "system_share_text", Runs::Inline, share("text") },
        { "system_share_file", Runs::Inline, share("path") },
        { "set_keep_screen_on", Runs::Inline, toggle },
        { "set_video_fullscreen", Runs::Inline, toggle },
        // Reads a file: off the main thread, so that nothing planted under its name can stall the window.
        { "take_pending_native_crash", Runs::Blocking, [](Call& call) { return take_pending_native_crash(call.app.paths()); } },
        { "stop_auth_refresh_scheduler", Runs::Inline, stop_auth_refresh_scheduler },
        { "save_pdf_to_downloads", Runs::Task, shell::TaskHandler(save_pdf_to_downloads) },
    };
    commands.push_back(fixed_task("request_app_review", {}, {}, nullptr));
    // The answer is an object whose token is null, not a bare null, so a caller can still read the
    // field.
    commands.push_back(fixed_task("get_fcm_token", {}, {}, Json { { "token", nullptr } }));
    commands.push_back(fixed_task("are_notifications_enabled", {}, {}, true));
    commands.push_back(fixed_task("request_notification_permission", {}, {}, nullptr));
    commands.push_back(fixed_task("open_notification_settings", {}, {}, nullptr));
    // The count must decode as a 32-bit integer, but its value is then dropped.
    commands.push_back(fixed_task("set_notification_badge_count", {}, { "count" }, nullptr));
    return commands;
}

std::vector<CommandSpec> phone_only_fallbacks()
{
    // These answers are failures, yet decoding still comes first: a recording call without
    // "destPath" reports that key and not the platform.
    return {
        fixed_task("sign_in_with_apple", {}, {}, fail("sign_in_with_apple is only available on iOS")),
        fixed_task("start_ios_camera_recording", { "destPath", "stableCameraWarning", "rotatePrompt", "cancelLabel", "retryLabel", "levelLabels" }, {},
            fail("Camera recording is only available on iOS")),
    };
}

}  // namespace pelmora::app
