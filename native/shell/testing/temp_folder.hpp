#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace pelmora::shell::fakes {

// A fresh folder of its own under the test temporary folder, named `prefix` and six random
// characters, since test cases run in parallel processes. Answers an empty path when none can
// be made.
inline std::filesystem::path fresh_folder(std::string_view prefix)
{
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / (std::string(prefix) + "XXXXXX")).string();
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// The whole content of a file; empty when it cannot be read.
inline std::string file_text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace pelmora::shell::fakes
