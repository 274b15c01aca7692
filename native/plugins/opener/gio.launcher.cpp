/*
 * Opens URLs and local files with the desktop's default handler through GIO. A path is first
 * converted to a file URI and then launched like a URL.
 */
#include <gio/gio.h>

#include <memory>

#include "launcher.hpp"
#include "shell/gtk.utils.hpp"

namespace pelmora::plugins::opener {
namespace {

using shell::gtk::g_char_ptr;
using shell::gtk::g_error_ptr;

class GioLauncher final : public Launcher {
public:
    Result<void> open_uri(const std::string& uri) override
    {
        GError* raw = nullptr;
        if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &raw)) {
            // GIO leaves the GError to the caller, so it is owned here until return.
            g_error_ptr error(raw);
            return fail(error ? error->message : "no handler");
        }
        return {};
    }

    Result<void> open_path(const std::filesystem::path& path) override
    {
        GError* raw = nullptr;
        // GLib accepts only absolute paths here; a relative one yields null and an error.
        g_char_ptr uri(g_filename_to_uri(path.c_str(), nullptr, &raw));
        if (!uri) {
            g_error_ptr error(raw);
            return fail(error ? error->message : "not a local path");
        }
        return open_uri(uri.get());
    }
};

}  // namespace

std::shared_ptr<Launcher> system_launcher() { return std::make_shared<GioLauncher>(); }

}  // namespace pelmora::plugins::opener
