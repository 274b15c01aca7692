#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelmora::plugins::dialog {

// One entry of the file-type list: a name ("Videos") and bare extensions ("mp4"); "*" admits all.
struct Filter {
    std::string name;
    std::vector<std::string> extensions;
};

struct FileRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    bool multiple = false;  // open only
    bool directory = false;  // open only: choose folders instead of files
    std::vector<Filter> filters;
    std::optional<std::string> title;
    // Save: the proposed name, or a path whose folder is shown and whose name is proposed.
    // Open: the folder shown first.
    std::optional<std::filesystem::path> default_path;
};

enum class MessageKind { Info, Warning, Error };
enum class Buttons { Ok, OkCancel, YesNo };

struct MessageRequest {
    std::string message;
    std::optional<std::string> title;
    MessageKind kind = MessageKind::Info;
    Buttons buttons = Buttons::Ok;
    std::optional<std::string> ok_label;
    std::optional<std::string> cancel_label;
};

// The platform's dialogs. Both are called on the main thread and answer later, once, on the main
// thread: the chosen paths (none when cancelled), or whether the accepting button was chosen.
class Chooser {
public:
    using FilesChosen = std::function<void(std::vector<std::filesystem::path>)>;
    using Answered = std::function<void(bool accepted)>;

    virtual ~Chooser() = default;
    virtual void choose_files(const FileRequest& request, FilesChosen done) = 0;
    virtual void show_message(const MessageRequest& request, Answered done) = 0;
};

}  // namespace pelmora::plugins::dialog
