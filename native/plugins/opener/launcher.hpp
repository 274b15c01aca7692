#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/result.hpp"

namespace pelmora::plugins::opener {

// Hands a URL or a local file to the desktop's default handler. Called on the main thread.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual Result<void> open_uri(const std::string& uri) = 0;
    virtual Result<void> open_path(const std::filesystem::path& path) = 0;
};

// The desktop's launcher through GIO (the handler registered for the URI scheme or file type).
std::shared_ptr<Launcher> system_launcher();

}  // namespace pelmora::plugins::opener
