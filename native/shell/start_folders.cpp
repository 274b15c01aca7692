/*
 * Lists the folders that start-up depends on and finds the first thing in their way that is not a
 * folder.
 */
#include "start_folders.hpp"

namespace pelmora::shell {

std::vector<std::filesystem::path> folders_needed_at_start(const Paths& paths)
{
    std::vector<std::filesystem::path> folders;
    if (auto data = paths.app_data()) {
        // Only the deepest folders are listed, because first_non_folder also checks the parents on
        // the way down.
        folders.push_back(*data / "webkit" / "data" / "mediakeys");
        folders.push_back(*data / "webkit" / "cache");
    }
    if (auto runtime = paths.runtime())
        folders.push_back(*runtime);
    return folders;
}

std::optional<std::filesystem::path> first_non_folder(const std::vector<std::filesystem::path>& folders)
{
    for (const auto& folder : folders) {
        // From the root down: below a part that is missing, nothing exists yet.
        std::filesystem::path prefix;
        // For /a/b/c the prefixes are /, /a, /a/b and /a/b/c, so the topmost blocking file is the
        // one returned.
        for (const auto& part : folder) {
            prefix /= part;
            std::error_code ec;
            auto status = std::filesystem::status(prefix, ec);
            if (!std::filesystem::exists(status))
                break;
            if (!std::filesystem::is_directory(status))
                return prefix;
        }
    }
    return std::nullopt;
}

}  // namespace pelmora::shell
