#include "ffmpeg_paths.hpp"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "core/regular_file.hpp"
#include "core/utf8.hpp"
#include "error.hpp"
#include "shell/scope_path.hpp"

namespace pelmora::video {
namespace {

bool has_control_characters(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// Whether `path` lies below `folder`; the folder itself does not count.
bool strictly_inside(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    auto relative = path.lexically_relative(folder);
    if (relative.empty())
        return false;
    auto first = relative.begin()->native();
    return first != ".." && first != ".";
}

}  // namespace

Result<std::string> ffmpeg_input_path(const std::string& path)
{
    if (has_control_characters(path))
        return fail(std::string(errors::kPathControlCharacters));
    std::filesystem::path given(path);
    if (!given.is_absolute())
        return fail(fmt::format(fmt::runtime(errors::kPathNotAbsolute), clipped(path)));
    // A missing file keeps its normalised path, so that ffmpeg reports it as before.
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(given, ec);
    if (ec)
        canonical = given.lexically_normal();
    std::string text = canonical.string();
    // Links may lead anywhere: check what is actually handed over.
    if (has_control_characters(text))
        return fail(std::string(errors::kPathControlCharacters));
    if (text.empty() || text.front() != '/')
        return fail(fmt::format(fmt::runtime(errors::kPathNotAbsolute), clipped(path)));
    return text;
}

Result<std::string> scoped_input_path(shell::AppHandle& app, const std::string& path)
{
    auto video = TRY(ffmpeg_input_path(path));
    // ffmpeg follows playlists and concat lists to further files and hosts: only files that the
    // page may read itself are handed over.
    const auto& fs_scope = app.context().authority.global_scopes;
    auto scope = fs_scope.find("fs");
    shell::PathScope allowed(scope == fs_scope.end() ? std::vector<Json>() : scope->second.allow,
        scope == fs_scope.end() ? std::vector<Json>() : scope->second.deny, app.paths(),
        [&app](const std::filesystem::path& canonical) { return app.is_picked_path(canonical); });
    if (!allowed.allows(video))
        return fail(fmt::format(fmt::runtime(errors::kPathNotInScope), clipped(path)));
    // A FIFO would hold ffmpeg (and a worker) until a writer comes, a device feeds it without end.
    // A file that cannot be looked up is left to ffmpeg, which reports it as it always has.
    if (check_regular_file(video) == not_a_regular_file())
        return fail(fmt::format(fmt::runtime(errors::kPathNotRegularFile), clipped(path)));
    return video;
}

Result<std::string> app_data_output_path(const shell::Paths& paths, const std::string& path)
{
    auto output = TRY(ffmpeg_input_path(path));
    auto folder = paths.app_data();
    std::error_code ec;
    auto resolved = folder ? std::filesystem::weakly_canonical(*folder, ec) : std::filesystem::path();
    if (!folder || ec || !strictly_inside(output, resolved))
        return fail(fmt::format(fmt::runtime(errors::kOutputNotInAppData), clipped(path)));
    return output;
}

}  // namespace pelmora::video
