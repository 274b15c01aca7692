#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <asio/awaitable.hpp>

#include "core/json.hpp"
#include "core/result.hpp"
#include "shell/command.hpp"

namespace pelmora::app {

inline constexpr std::string_view kNoDownloadsFolder = "Could not find Downloads directory";
inline constexpr std::string_view kTooManySimilarNames = "Too many files with similar names in Downloads folder";
inline constexpr std::string_view kPdfWriteFailed = "Failed to write PDF to Downloads folder: {}";

// The names of an analysis report when the wanted name gives none.
inline constexpr std::string_view kDefaultPdfStem = "pelmora_analysis";
inline constexpr std::string_view kDefaultPdfExtension = "pdf";

// HOME when it is set and not empty, else the account's home directory from the user database,
// joined with "Downloads"; none without a home. The folder is never created.
std::optional<std::filesystem::path> downloads_folder(const char* home_variable);

// The last part of `filename` between "/" separators, empty and "." parts left out; none when
// that part is "..", or when nothing is left.
std::optional<std::string> final_component(std::string_view filename);

// Stem and extension of the numbered names that follow a taken one.
struct NameParts {
    std::string stem;
    std::string extension;
};
NameParts name_parts(std::string_view filename);

// Creates a new file exclusively (never through a link, never over an entry); answers its
// descriptor, or -1 with errno set.
using ExclusiveOpen = std::function<int(const std::filesystem::path&)>;
int open_new_file(const std::filesystem::path& path);

// Writes `data` into `folder` under the wanted name, or the first free numbered name after it
// (stem_1.ext up to stem_999.ext), and answers the path written. A name taken between the choice
// and the creation moves on to the next number; a failed write leaves no file behind.
Result<std::filesystem::path> write_pdf(
    const std::filesystem::path& folder, std::string_view filename, std::string_view data, const ExclusiveOpen& open = open_new_file);

// The task command: decodes pdfData, then filename, and answers the written file's path.
asio::awaitable<Result<Json>> save_pdf_to_downloads(shell::Call& call);

}  // namespace pelmora::app
