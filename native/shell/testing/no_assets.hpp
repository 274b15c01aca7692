#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/context.hpp"

namespace pelmora::shell::fakes {

// An asset table without a single file, for tests that build a context but serve no page.
class NoAssets : public AssetProvider {
public:
    std::optional<std::string> get(std::string_view) const override { return std::nullopt; }
    std::vector<std::string> paths() const override { return {}; }
    const std::vector<std::string>& script_hashes() const override { return m_hashes; }
    const std::vector<std::string>* page_hashes(std::string_view) const override { return nullptr; }

private:
    std::vector<std::string> m_hashes;
};

}  // namespace pelmora::shell::fakes
