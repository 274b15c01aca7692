/*
 * Drives the dialog commands from page arguments to page answer, with a scripted chooser in place
 * of real windows. The chooser records the request it gets and calls back at once, so a test sets
 * the outcome, makes the call, then compares both the recorded request and the answer. A real
 * temporary folder backs the paths, because canonical forms and grants depend on the file system.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "plugin.hpp"
#include "shell/testing/fake_app.hpp"
#include "shell/testing/temp_folder.hpp"

namespace pelmora::plugins::dialog {
namespace {

namespace fs = std::filesystem;
using shell::fakes::FakeApp;

// Answers every dialog at once with what the test scripted.
class ScriptedChooser final : public Chooser {
public:
    void choose_files(const FileRequest& request, FilesChosen done) override
    {
        files.push_back(request);
        // Calling back before returning lets app.call finish without a user or a main loop.
        done(next_files);
    }
    void show_message(const MessageRequest& request, Answered done) override
    {
        messages.push_back(request);
        done(next_answer);
    }
    std::vector<FileRequest> files;
    std::vector<MessageRequest> messages;
    // Empty by default, which stands for a cancelled dialog.
    std::vector<fs::path> next_files;
    bool next_answer = false;
};

struct Dialogs : testing::Test {
    // Declared before app, which is constructed from it; members are initialised in this order.
    fs::path root = shell::fakes::fresh_folder("dlg");
    FakeApp app { root };
    // Shared with the plug-in in SetUp, so the tests can script it and read what it recorded.
    std::shared_ptr<ScriptedChooser> chooser = std::make_shared<ScriptedChooser>();

    void SetUp() override
    {
        fs::create_directories(root / "videos");
        app.mutable_context().authority = shell::fakes::grant({ "plugin:dialog|open", "plugin:dialog|save", "plugin:dialog|message" });
        app.router().add_plugin(plugin(chooser));
    }
    void TearDown() override { fs::remove_all(root); }
    // Creates the file for real, as fs::canonical fails on a path that does not exist.
    fs::path video(const char* name)
    {
        std::ofstream(root / "videos" / name) << "v";
        return root / "videos" / name;
    }
};

const Json kVideoOptions = Json::parse(R"({"options":{"multiple":false,"directory":false,
    "filters":[{"name":"Videos","extensions":["mp4","mov","avi","webm"]}]}})");

TEST_F(Dialogs, a_cancelled_dialog_answers_null_and_grants_nothing)
{
    EXPECT_EQ(app.call("plugin:dialog|open", kVideoOptions), Json(nullptr));
    // The proposed name alone gives no access; a grant needs a path returned by the chooser.
    EXPECT_EQ(app.call("plugin:dialog|save", { { "options", { { "defaultPath", "a.json" } } } }), Json(nullptr));
    EXPECT_FALSE(app.is_picked_path(root / "videos"));
}

TEST_F(Dialogs, open_passes_the_filters_and_grants_the_picked_file)
{
    auto picked = video("gait.MP4");
    // The extra "." shows that the answer is the canonical form rather than the chooser's own
    // spelling. The upper-case suffix shows that a picked name is not compared with the filter
    // extensions again.
    chooser->next_files = { root / "videos" / "." / "gait.MP4" };
    EXPECT_EQ(app.call("plugin:dialog|open", kVideoOptions), Json(fs::canonical(picked).string()));

    ASSERT_EQ(chooser->files.size(), 1u);
    const auto& request = chooser->files[0];
    EXPECT_EQ(request.mode, FileRequest::Mode::Open);
    EXPECT_FALSE(request.multiple);
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].name, "Videos");
    EXPECT_EQ(request.filters[0].extensions, std::vector<std::string>({ "mp4", "mov", "avi", "webm" }));
    EXPECT_TRUE(app.is_picked_path(fs::canonical(picked)));
}

TEST_F(Dialogs, open_with_multiple_answers_a_list)
{
    // Both files are created here, and the answer must keep the chooser's order.
    chooser->next_files = { video("a.png"), video("b.jpg") };
    auto answer = app.call("plugin:dialog|open", Json::parse(R"({"options":{"multiple":true}})"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, Json({ fs::canonical(root / "videos/a.png").string(), fs::canonical(root / "videos/b.jpg").string() }));
}

TEST_F(Dialogs, save_proposes_the_default_name_and_grants_the_new_path)
{
    // This file is never created, so the case covers a save to a new name. Comparing with the
    // plain target holds as long as root has no symbolic links in it.
    auto target = root / "videos" / "an-1-v2.json";
    chooser->next_files = { target };
    auto args = Json::parse(R"({"options":{"defaultPath":"an-1-v2.json","filters":[{"name":"JSON","extensions":["json"]}]}})");
    EXPECT_EQ(app.call("plugin:dialog|save", args), Json(target.string()));
    EXPECT_EQ(chooser->files[0].mode, FileRequest::Mode::Save);
    // The relative name reaches the chooser as sent; making sense of it is left to the chooser.
    EXPECT_EQ(chooser->files[0].default_path, fs::path("an-1-v2.json"));
    EXPECT_TRUE(app.is_picked_path(target));
}

TEST_F(Dialogs, malformed_options_are_refused_before_any_dialog_shows)
{
    struct Case {
        const char* args;
        const char* error;
    };
    // The first case lacks the "invalid args" prefix because extensions are checked after the
    // record has been decoded. The others fail during decoding, so their text names the argument,
    // the command and, where there is one, the field.
    for (auto [args, error] :
        std::vector<Case> {
            { R"({"options":{"filters":[{"name":"x","extensions":["../sh"]}]}})",
                "invalid file filter extension `../sh`: expected letters, digits, '_', '-', '+' or \"*\"" },
            { R"({"options":{"multiple":"yes"}})",
                "invalid args `options` for command `open`: field `multiple`: invalid type: string \"yes\", expected a boolean" },
            { R"({"options":{"filters":{"name":"x"}}})", "invalid args `options` for command `open`: field `filters`: invalid type: map, expected a sequence" },
            { R"({"options":{"filters":[{"name":"x"}]}})", "invalid args `options` for command `open`: field `filters`: missing field `extensions`" },
            { R"({"options":"x"})", "invalid args `options` for command `open`: invalid type: string \"x\", expected struct OpenDialogOptions" },
        })
        EXPECT_EQ(app.call("plugin:dialog|open", Json::parse(args)), fail(error)) << args;
    // No request was recorded, so every case above failed before the chooser was reached.
    EXPECT_TRUE(chooser->files.empty());
}

TEST_F(Dialogs, message_answers_whether_the_user_accepted)
{
    chooser->next_answer = true;
    auto args = Json::parse(R"({"message":"Delete?","title":"Pelmora","kind":"warning","buttons":"OkCancel","okLabel":"Delete"})");
    EXPECT_EQ(app.call("plugin:dialog|message", args), Json(true));
    const auto& request = chooser->messages.at(0);
    EXPECT_EQ(request.message, "Delete?");
    EXPECT_EQ(request.kind, MessageKind::Warning);
    EXPECT_EQ(request.buttons, Buttons::OkCancel);
    EXPECT_EQ(request.ok_label, "Delete");

    chooser->next_answer = false;
    // Leaves out kind, which falls back to "info", and shows that a refusal is the value false,
    // not null or an error.
    EXPECT_EQ(app.call("plugin:dialog|message", { { "message", "Sure?" }, { "buttons", "YesNo" } }), Json(false));
    EXPECT_EQ(
        app.call("plugin:dialog|message", { { "message", "x" }, { "kind", "fatal" } }), fail("unknown message kind `fatal`: expected info, warning or error"));
    // Here `message` is both the name of the missing argument and the name of the command.
    EXPECT_EQ(
        app.call("plugin:dialog|message", Json::object()), fail("invalid args `message` for command `message`: command message missing required key message"));
}

}  // namespace
}  // namespace pelmora::plugins::dialog
