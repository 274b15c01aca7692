// The GTK dialogs on a real display: each test starts its own Xvfb, answers the dialog the way a
// click would, and checks what the plug-in hears back.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "plugin.hpp"

namespace pelmora::plugins::dialog {
namespace {

namespace fs = std::filesystem;

// One Xvfb for the whole test program: GTK opens its display once per process.
class XvfbEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // The pipe carries the display number from Xvfb back to this process. Returning early on
        // failure leaves s_ready false, so the display tests are skipped.
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        s_xvfb = ::fork();
        if (s_xvfb == 0) {
            ::close(fds[0]);
            int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            // With -displayfd, Xvfb picks a free display and writes its number and a newline to
            // this descriptor. The descriptor survives exec because pipe sets no close-on-exec
            // flag.
            auto fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", nullptr);
            ::_exit(127);
        }
        ::close(fds[1]);
        // Reading up to the newline also waits until the server is ready; "99\n" leads to DISPLAY
        // ":99". The write end had to be closed here first, or a failed exec would leave this loop
        // waiting for an end of file that never comes.
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (number.empty())
            return;
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        ::setenv("GDK_BACKEND", "x11", 1);
        ::setenv("NO_AT_BRIDGE", "1", 1);
        // Comes after the environment is set, because GTK reads those variables when it opens the
        // display.
        s_ready = gtk_init_check();
    }
    void TearDown() override
    {
        // The check is needed: kill with -1, the value before or after a failed fork, would signal
        // every process it can reach.
        if (s_xvfb > 0) {
            ::kill(s_xvfb, SIGTERM);
            ::waitpid(s_xvfb, nullptr, 0);
        }
    }

    static inline pid_t s_xvfb = -1;
    static inline bool s_ready = false;
};

// Registered during static initialisation, before the tests run; GoogleTest takes ownership of the
// object.
const auto* const kXvfb = testing::AddGlobalTestEnvironment(new XvfbEnvironment);

class Display : public testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so no GTK call is made without a
        // display.
        if (!XvfbEnvironment::s_ready)
            GTEST_SKIP() << "no display: Xvfb is not available";
    }

    // Runs the main loop until `done` holds (bounded, so a missing dialog fails instead of hanging).
    static bool spin_until(const std::function<bool()>& done)
    {
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            // Does not block when there is nothing to do, so the time limit is checked again even
            // if no event arrives.
            g_main_context_iteration(nullptr, FALSE);
        }
        return true;
    }
    // Finds a visible top-level window of the given type, or null. The result is borrowed and must
    // not be released by the caller.
    template <class T> static T* find_toplevel(GType type)
    {
        GListModel* toplevels = gtk_window_get_toplevels();
        for (guint i = 0; i < g_list_model_get_n_items(toplevels); ++i) {
            auto* window = static_cast<GtkWindow*>(g_list_model_get_item(toplevels, i));
            // The item came with an extra reference; GTK still holds the window, so the pointer
            // stays valid after this.
            g_object_unref(window);
            if (G_TYPE_CHECK_INSTANCE_TYPE(window, type) && gtk_widget_get_visible(GTK_WIDGET(window)))
                return reinterpret_cast<T*>(window);
        }
        return nullptr;
    }
};

TEST_F(Display, a_confirmation_answers_whether_the_accepting_button_was_chosen)
{
    auto chooser = gtk_chooser();
    for (auto [response, expected] : { std::pair { GTK_RESPONSE_OK, true }, { GTK_RESPONSE_CANCEL, false } }) {
        // The callback writes to this local by reference, so the wait below must see the answer
        // before the loop step ends.
        std::optional<bool> answer;
        chooser->show_message(MessageRequest { "Delete this analysis?", "Pelmora", MessageKind::Warning, Buttons::OkCancel, "Delete", std::nullopt },
            [&](bool accepted) { answer = accepted; });
        GtkDialog* dialog = nullptr;
        // The predicate also stores the window it finds, so dialog is set once the wait succeeds.
        ASSERT_TRUE(spin_until([&] { return (dialog = find_toplevel<GtkDialog>(GTK_TYPE_MESSAGE_DIALOG)) != nullptr; }));
        EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(dialog)), "Pelmora");
        EXPECT_TRUE(gtk_window_get_modal(GTK_WINDOW(dialog)));
        // The response handler destroys the dialog, so the pointer must not be used after this.
        gtk_dialog_response(dialog, response);
        ASSERT_TRUE(spin_until([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, expected);
    }
}

TEST_F(Display, the_file_chooser_offers_the_filters_and_answers_the_chosen_file_or_nothing)
{
    // mkdtemp replaces the X characters in place, which is why the pattern is a writable string.
    std::string folder_pattern = (fs::path(testing::TempDir()) / "gtkdlgXXXXXX").string();
    fs::path folder = ::mkdtemp(folder_pattern.data());
    std::ofstream(folder / "gait.mp4") << "v";

    auto chooser = gtk_chooser();
    FileRequest request;
    request.filters = { { "Videos", { "mp4", "mov", "avi", "webm" } } };

    for (bool accept : { true, false }) {
        std::optional<std::vector<fs::path>> chosen;
        chooser->choose_files(request, [&](std::vector<fs::path> paths) { chosen = std::move(paths); });
        GtkFileChooser* dialog = nullptr;
        // Relies on the native chooser falling back to GTK's own dialog, which then appears among
        // the top-level windows.
        ASSERT_TRUE(spin_until([&] { return (dialog = find_toplevel<GtkFileChooser>(GTK_TYPE_FILE_CHOOSER_DIALOG)) != nullptr; }));

        GListModel* filters = gtk_file_chooser_get_filters(dialog);
        ASSERT_EQ(g_list_model_get_n_items(filters), 1u);
        auto* filter = GTK_FILE_FILTER(g_list_model_get_item(filters, 0));
        EXPECT_STREQ(gtk_file_filter_get_name(filter), "Videos");
        g_object_unref(filter);
        g_object_unref(filters);

        if (accept) {
            GFile* file = g_file_new_for_path((folder / "gait.mp4").c_str());
            gtk_file_chooser_set_file(dialog, file, nullptr);
            g_object_unref(file);
            // The chooser loads the folder before it takes the selection.
            ASSERT_TRUE(spin_until([&] {
                // Returns a new reference or null, so a file that is found must be released on
                // each pass.
                GFile* selected = gtk_file_chooser_get_file(dialog);
                if (selected)
                    g_object_unref(selected);
                return selected != nullptr;
            }));
        }
        // Answering the inner dialog makes the native chooser emit its own response, which is what
        // the plug-in listens to.
        gtk_dialog_response(GTK_DIALOG(dialog), accept ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
        ASSERT_TRUE(spin_until([&] { return chosen.has_value(); }));
        // Cancelling still calls back, with an empty list.
        if (accept)
            EXPECT_EQ(*chosen, std::vector<fs::path>({ folder / "gait.mp4" }));
        else
            EXPECT_TRUE(chosen->empty());
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace pelmora::plugins::dialog
