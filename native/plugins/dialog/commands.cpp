#include "commands.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "error.hpp"
#include "shell/completion.hpp"

namespace pelmora::plugins::dialog {
namespace {

std::string format(std::string_view text, const auto&... args) { return fmt::format(fmt::runtime(text), args...); }

// Reads the members of the "options" object with the shell's argument error texts.
class Options {
public:
    Options(const Json& options, std::string_view command)
        : m_options(options)
        , m_command(command)
    {
    }

    template <class T> Result<std::optional<T>> get(const char* key) const
    {
        if (!m_options.is_object())
            return std::optional<T> {};
        auto it = m_options.find(key);
        if (it == m_options.end() || it->is_null())
            return std::optional<T> {};
        auto value = json_decode::to<T>(*it);
        if (!value)
            return fail(format(json_decode::kInvalidArgs, "options", m_command, fmt::format("{}: {}", key, value.error())));
        return std::optional<T>(std::move(*value));
    }

    Result<std::vector<Filter>> filters() const
    {
        std::vector<Filter> filters;
        auto list = TRY(get<Json>("filters"));
        if (!list)
            return filters;
        const auto invalid
            = [&](std::string_view cause) { return fail(format(json_decode::kInvalidArgs, "options", m_command, fmt::format("filters: {}", cause))); };
        if (!list->is_array())
            return invalid(json_decode::invalid_type(*list, "a sequence"));
        for (const auto& entry : *list) {
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("extensions") || !entry["extensions"].is_array())
                return invalid("expected {name, extensions}");
            Filter filter { entry["name"].get<std::string>(), {} };
            for (const auto& ext : entry["extensions"]) {
                if (!ext.is_string())
                    return invalid(json_decode::invalid_type(ext, "a string"));
                auto text = ext.get<std::string>();
                const bool plain = !text.empty()
                    && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '+'; });
                if (!plain && text != "*")
                    return fail(format(error::kBadExtension, text));
                filter.extensions.push_back(std::move(text));
            }
            filters.push_back(std::move(filter));
        }
        return filters;
    }

private:
    const Json& m_options;
    std::string_view m_command;
};

Json encode_paths(const std::vector<std::filesystem::path>& paths, bool as_list)
{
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
    auto canonical = std::filesystem::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : canonical;
}

}  // namespace

Result<FileRequest> decode_file_request(const json_decode::CommandArgs& args, FileRequest::Mode mode)
{
    auto options = TRY(args.optional_or<Json>("options", Json::object()));
    Options read(options, args.command);
    FileRequest request;
    request.mode = mode;
    auto title = TRY(read.get<std::string>("title"));
    auto default_path = TRY(read.get<std::string>("defaultPath"));
    auto filters = TRY(read.filters());
    request.title = std::move(title);
    if (default_path && !default_path->empty())
        request.default_path = *default_path;
    request.filters = std::move(filters);
    if (mode == FileRequest::Mode::Open) {
        auto multiple = TRY(read.get<bool>("multiple"));
        auto directory = TRY(read.get<bool>("directory"));
        request.multiple = multiple.value_or(false);
        request.directory = directory.value_or(false);
    }
    return request;
}

Result<MessageRequest> decode_message(const json_decode::CommandArgs& args)
{
    MessageRequest request;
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
        app.run_on_main([request = std::move(request), done, &app, chooser] {
            const bool as_list = request.mode == FileRequest::Mode::Open && request.multiple;
            chooser->choose_files(request, [done, &app, as_list](std::vector<std::filesystem::path> chosen) {
                std::vector<std::filesystem::path> paths;
                for (const auto& path : chosen) {
                    if (path.empty())
                        continue;
                    paths.push_back(admitted_form(path));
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
