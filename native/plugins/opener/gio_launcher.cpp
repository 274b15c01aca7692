/*
 * Launches the desktop's default handler through GIO, with a file path taking the URL route once
 * it is a file URI. GLib's allocations are held in smart pointers with its own free functions.
 */
#include <gio/gio.h>

#include <memory>

#include "launcher.hpp"

namespace pelmora::plugins::opener {
namespace {

// unique_ptr skips its deleter for null, so g_error_free never sees a null error.
struct GErrorFree {
    void operator()(GError* e) const { g_error_free(e); }
};
struct GFree {
    void operator()(char* p) const { g_free(p); }
};
using g_error_ptr = std::unique_ptr<GError, GErrorFree>;
using g_char_ptr = std::unique_ptr<char, GFree>;

class GioLauncher final : public Launcher {
public:
    Result<void> open_uri(const std::string& uri) override
    {
        GError* raw = nullptr;
        if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &raw)) {
            g_error_ptr error(raw);
            return fail(error ? error->message : "no handler");
        }
        return {};
    }

    Result<void> open_path(const std::filesystem::path& path) override
    {
        GError* raw = nullptr;
        // The returned string belongs to the caller and must outlive the launch below.
        g_char_ptr uri(g_filename_to_uri(path.c_str(), nullptr, &raw));
        if (!uri) {
            g_error_ptr error(raw);
            return fail(error ? error->message : "not a local path");
        }
        return open_uri(uri.get());
    }
};

}  // namespace

std::shared_ptr<Launcher> system_launcher()
{
    return std::make_shared<GioLauncher>();
}

}  // namespace pelmora::plugins::opener
