/*
 * Shows the requested dialogs with GTK and reports the user's choice through a callback. Each show
 * method builds its dialog, connects a response handler and returns without waiting. The callback
 * travels in a small heap object handed to the signal, and the handler takes that object back,
 * releases the dialog and calls it. GTK calls must come from the main thread, which the commands
 * arrange before they use the chooser.
 */
#include <gtk/gtk.h>

#include <memory>

#include "plugin.hpp"
#include "shell/gtk.utils.hpp"

namespace pelmora::plugins::dialog {
namespace {

using shell::gtk::g_char_ptr;
using shell::gtk::g_object_ptr;

// Dialogs are modal to the window in front (the main window); none when no window is shown yet.
GtkWindow* parent_window()
{
    auto* app = g_application_get_default();
    // The default application can be absent or a plain GApplication, so both are checked before
    // the cast; a null parent is accepted by GTK.
    return app && GTK_IS_APPLICATION(app) ? gtk_application_get_active_window(GTK_APPLICATION(app)) : nullptr;
}

void apply_default_path(GtkFileChooser* chooser, const FileRequest& request)
{
    if (!request.default_path)
        return;
    const auto& path = *request.default_path;
    std::error_code ec;
    // A folder is used as it is, otherwise its parent: "/data/videos/a.json" opens "/data/videos".
    // For a bare "a.json" the parent is empty, so no folder is set and a save still proposes the
    // name.
    auto folder = std::filesystem::is_directory(path, ec) ? path : path.parent_path();
    if (path.is_absolute() && !folder.empty() && std::filesystem::is_directory(folder, ec)) {
        g_object_ptr<GFile> file(g_file_new_for_path(folder.c_str()));
        gtk_file_chooser_set_current_folder(chooser, file.get(), nullptr);
    }
    // An existing directory as default path sets the folder but proposes no file name.
    if (request.mode == FileRequest::Mode::Save && !std::filesystem::is_directory(path, ec) && path.has_filename())
        gtk_file_chooser_set_current_name(chooser, path.filename().c_str());
}

// Allocated in choose_files, because the callback must outlive that call; on_files_response takes
// ownership and frees it.
struct PendingFiles {
    Chooser::FilesChosen done;
};

void on_files_response(GtkNativeDialog* dialog, int response, gpointer data)
{
    std::unique_ptr<PendingFiles> pending(static_cast<PendingFiles*>(data));
    // Takes over the reference that gtk_file_chooser_native_new returned, which has kept the
    // dialog alive since it was shown.
    g_object_ptr<GtkNativeDialog> owned(dialog);
    std::vector<std::filesystem::path> paths;
    // Other responses, such as cancelling, leave the list empty, but the callback still runs so
    // that the waiting call is completed.
    if (response == GTK_RESPONSE_ACCEPT) {
        // Both the list and the items taken from it come with a reference of their own, so each
        // gets an owner.
        g_object_ptr<GListModel> files(gtk_file_chooser_get_files(GTK_FILE_CHOOSER(dialog)));
        for (guint i = 0; files && i < g_list_model_get_n_items(files.get()); ++i) {
            g_object_ptr<GFile> file(G_FILE(g_list_model_get_item(files.get(), i)));
            // Files without a local path (remote locations) cannot be read by the page.
            if (g_char_ptr path { g_file_get_path(file.get()) })
                paths.emplace_back(path.get());
        }
    }
    pending->done(std::move(paths));
}

struct PendingMessage {
    Chooser::Answered done;
};

void on_message_response(GtkDialog* dialog, int response, gpointer data)
{
    std::unique_ptr<PendingMessage> pending(static_cast<PendingMessage*>(data));
    // GTK holds its top-level windows itself, so the dialog goes away through destroy, not through
    // dropping a reference.
    gtk_window_destroy(GTK_WINDOW(dialog));
    // Closing the window gives neither of these codes and so counts as a refusal.
    pending->done(response == GTK_RESPONSE_OK || response == GTK_RESPONSE_YES);
}

class GtkChooser final : public Chooser {
public:
    void choose_files(const FileRequest& request, FilesChosen done) override
    {
        // Save is tested first, so directory matters for open requests alone.
        auto action = request.mode == FileRequest::Mode::Save ? GTK_FILE_CHOOSER_ACTION_SAVE
            : request.directory                               ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                                              : GTK_FILE_CHOOSER_ACTION_OPEN;
        // The two null labels leave GTK's default texts on the accept and cancel buttons.
        auto* native = gtk_file_chooser_native_new(request.title ? request.title->c_str() : nullptr, parent_window(), action, nullptr, nullptr);
        gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);
        auto* chooser = GTK_FILE_CHOOSER(native);
        if (request.mode == FileRequest::Mode::Open)
            gtk_file_chooser_set_select_multiple(chooser, request.multiple);
        for (const auto& entry : request.filters) {
            g_object_ptr<GtkFileFilter> filter(gtk_file_filter_new());
            gtk_file_filter_set_name(filter.get(), entry.name.c_str());
            for (const auto& ext : entry.extensions) {
                if (ext == "*")
                    gtk_file_filter_add_pattern(filter.get(), "*");
                else
                    gtk_file_filter_add_suffix(filter.get(), ext.c_str());
            }
            // The chooser keeps its own reference, so the local one may end with this loop step.
            gtk_file_chooser_add_filter(chooser, filter.get());
        }
        apply_default_path(chooser, request);
        g_signal_connect(native, "response", G_CALLBACK(on_files_response), new PendingFiles { std::move(done) });
        gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
    }

    void show_message(const MessageRequest& request, Answered done) override
    {
        auto type = request.kind == MessageKind::Error ? GTK_MESSAGE_ERROR : request.kind == MessageKind::Warning ? GTK_MESSAGE_WARNING : GTK_MESSAGE_INFO;
        // With a title, the title is the heading and the message goes below it; without one, the
        // message is the heading.
        const auto& primary = request.title ? *request.title : request.message;
        // The "%s" matters: a message such as "100% done" would otherwise be read as a format.
        auto* dialog = gtk_message_dialog_new(parent_window(), GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE, "%s", primary.c_str());
        if (request.title) {
            gtk_window_set_title(GTK_WINDOW(dialog), request.title->c_str());
            gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", request.message.c_str());
        }
        const bool yes_no = request.buttons == Buttons::YesNo;
        // A custom label changes the text alone. The response code still follows request.buttons,
        // and on_message_response decides by that code.
        if (request.buttons != Buttons::Ok)
            gtk_dialog_add_button(GTK_DIALOG(dialog), request.cancel_label ? request.cancel_label->c_str() : (yes_no ? "_No" : "_Cancel"),
                yes_no ? GTK_RESPONSE_NO : GTK_RESPONSE_CANCEL);
        gtk_dialog_add_button(
            GTK_DIALOG(dialog), request.ok_label ? request.ok_label->c_str() : (yes_no ? "_Yes" : "_OK"), yes_no ? GTK_RESPONSE_YES : GTK_RESPONSE_OK);
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), yes_no ? GTK_RESPONSE_YES : GTK_RESPONSE_OK);
        g_signal_connect(dialog, "response", G_CALLBACK(on_message_response), new PendingMessage { std::move(done) });
        gtk_window_present(GTK_WINDOW(dialog));
    }
};

}  // namespace

std::shared_ptr<Chooser> gtk_chooser() { return std::make_shared<GtkChooser>(); }

}  // namespace pelmora::plugins::dialog
