#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::plugins::updater {

// A semantic version (2.0.0): MAJOR.MINOR.PATCH with an optional pre-release and build part; a
// leading "v" is accepted. Build metadata does not take part in the order.
struct Version {
    unsigned long long major = 0, minor = 0, patch = 0;
    std::vector<std::string> prerelease;

    static std::optional<Version> parse(std::string_view text);
    // Negative, zero or positive as this version is older than, equal to or newer than `other`.
    int compare(const Version& other) const;
};

}  // namespace pelmora::plugins::updater
