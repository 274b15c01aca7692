/*
 * Turns the page's dialog calls into typed requests, shows them through a Chooser and answers with
 * the outcome. Arguments are decoded and checked first, so a malformed call fails before a dialog
 * appears. The valid request then moves to the main thread, while the coroutine waits for the
 * chooser's callback to complete it. Picked paths are put in canonical form and granted to the
 * application before the page learns of them.
 */
#include "commands.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "error.hpp"
#include "shell/completion.hpp"

namespace pelmora::plugins::dialog {
namespace {

// fmt::runtime turns off the compile-time check of the format text, so the placeholders in
// error.hpp must fit the arguments passed here.
std::string format(std::string_view text, const auto&... args) { return fmt::format(fmt::runtime(text), args...); }

constexpr std::string_view kOpenOptionsType = "struct OpenDialogOptions";
constexpr std::string_view kSaveOptionsType = "struct SaveDialogOptions";
constexpr std::string_view kFilterType = "struct DialogFilter";

Result<Filter> decode_filter(const Json& value)
{
    TRY(json_decode::expect_object(value, kFilterType));
    auto name = TRY(json_decode::field<std::string>(value, "name"));
    auto extensions = TRY(json_decode::field<std::vector<std::string>>(value, "extensions"));
    return Filter { std::move(name), std::move(extensions) };
}

// The options record as the page sends it; what the chooser may not see is refused afterwards.
Result<FileRequest> decode_options(const Json& value, FileRequest::Mode mode)
{
    namespace jd = json_decode;
    TRY(jd::expect_object(value, mode == FileRequest::Mode::Open ? kOpenOptionsType : kSaveOptionsType));
    FileRequest request;
    request.mode = mode;
    request.title = TRY(jd::optional_field<std::string>(value, "title"));
    auto default_path = TRY(jd::optional_field<std::string>(value, "defaultPath"));
    // An empty defaultPath counts as not given, so the chooser sees no proposal.
    if (default_path && !default_path->empty())
        request.default_path = *default_path;
    request.filters = TRY(jd::optional_field(value, "filters", jd::list_of(decode_filter))).value_or(std::vector<Filter> {});
    // For a save these two fields are not read, so a wrong type in them raises no error here.
    if (mode == FileRequest::Mode::Open) {
        request.multiple = TRY(jd::optional_field<bool>(value, "multiple")).value_or(false);
        request.directory = TRY(jd::optional_field<bool>(value, "directory")).value_or(false);
    }
    return request;
}

// Extensions reach the platform's file-type patterns: only plain names and "*" pass.
Result<void> check_extensions(const std::vector<Filter>& filters)
{
    for (const auto& filter : filters) {
        for (const auto& text : filter.extensions) {
            // The text must match as a whole: "mp4" passes, while "../sh", "*.mp4" and the empty
            // string do not. Taking unsigned char keeps isalnum defined for bytes above 127.
            const bool plain
                = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '+'; });
            if (!plain && text != "*")
                return fail(format(error::kBadExtension, text));
        }
    }
    return {};
}

Json encode_paths(const std::vector<std::filesystem::path>& paths, bool as_list)
{
    // No paths means the user cancelled; the answer is then null even when a list was asked for.
    if (paths.empty())
        return nullptr;
    if (!as_list)
        return paths.front().string();
    Json list = Json::array();
    for (const auto& path : paths)
        list.push_back(path.string());
    return list;
}

// A chosen path is admitted in its canonical form (a file to be saved need not exist yet).
std::filesystem::path admitted_form(const std::filesystem::path& path)
{
    std::error_code ec;
    // Resolves the part of the path that exists and normalises the rest, so "videos/./a.json"
    // becomes "videos/a.json" under the real folder. If the file system reports an error, a purely
    // textual clean-up is used.
    auto canonical = std::filesystem::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : canonical;
}

}  // namespace

Result<FileRequest> decode_file_request(const json_decode::CommandArgs& args, FileRequest::Mode mode)
{
    auto options = TRY(args.optional_record("options", [mode](const Json& value) { return decode_options(value, mode); }));
    // The options record may be absent; the request then carries the mode and no filters or
    // default path.
    auto request = std::move(options).value_or(FileRequest { .mode = mode });
    TRY(check_extensions(request.filters));
    return request;
}

Result<MessageRequest> decode_message(const json_decode::CommandArgs& args)
{
    MessageRequest request;
    // All six arguments are read before kind and buttons are matched, so a missing message is
    // reported ahead of an unknown kind.
    auto text = TRY(args.required<std::string>("message"));
    auto title = TRY(args.optional<std::string>("title"));
    auto kind = TRY(args.optional_or<std::string>("kind", "info"));
    auto buttons = TRY(args.optional_or<std::string>("buttons", "Ok"));
    auto ok_label = TRY(args.optional<std::string>("okLabel"));
    auto cancel_label = TRY(args.optional<std::string>("cancelLabel"));
    request.message = std::move(text);
    request.title = std::move(title);
    if (kind == "info")
        request.kind = MessageKind::Info;
    else if (kind == "warning")
        request.kind = MessageKind::Warning;
    else if (kind == "error")
        request.kind = MessageKind::Error;
    else
        return fail(format(error::kBadKind, kind));
    // The match is exact, including case: "ok" is refused.
    if (buttons == "Ok")
        request.buttons = Buttons::Ok;
    else if (buttons == "OkCancel")
        request.buttons = Buttons::OkCancel;
    else if (buttons == "YesNo")
        request.buttons = Buttons::YesNo;
    else
        return fail(format(error::kBadButtons, buttons));
    request.ok_label = std::move(ok_label);
    request.cancel_label = std::move(cancel_label);
    return request;
}

asio::awaitable<Result<Json>> open_or_save(shell::Call& call, FileRequest::Mode mode, std::shared_ptr<Chooser> chooser)
{
    auto request = CO_TRY(decode_file_request(call.args, mode));
    auto& app = call.app;
    co_return co_await shell::completion<Result<Json>>([&](auto done) {
        // The task owns the request and shares the chooser, since it may run after this lambda has
        // returned. app is held by reference and must stay alive until the user answers.
        app.run_on_main([request = std::move(request), done, &app, chooser] {
            // Worked out now because the callback below does not keep the request.
            const bool as_list = request.mode == FileRequest::Mode::Open && request.multiple;
            chooser->choose_files(request, [done, &app, as_list](std::vector<std::filesystem::path> chosen) {
                std::vector<std::filesystem::path> paths;
                for (const auto& path : chosen) {
                    if (path.empty())
                        continue;
                    paths.push_back(admitted_form(path));
                    // Grants the same canonical form that is sent back, and does so before done,
                    // so the page can use the path as soon as it has the answer.
                    app.grant_picked_path(paths.back());
                }
                done(encode_paths(paths, as_list));
            });
        });
    });
}

asio::awaitable<Result<Json>> message(shell::Call& call, std::shared_ptr<Chooser> chooser)
{
    auto request = CO_TRY(decode_message(call.args));
    auto& app = call.app;
    co_return co_await shell::completion<Result<Json>>([&](auto done) {
        app.run_on_main([request = std::move(request), done, chooser] { chooser->show_message(request, [done](bool accepted) { done(Json(accepted)); }); });
    });
}

}  // namespace pelmora::plugins::dialog
