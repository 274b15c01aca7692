#include "commands.hpp"

#include "extract_video_frames.hpp"
#include "validate_video_frames.hpp"

namespace pelmora::video {

std::vector<shell::CommandSpec> commands()
{
    return {
        { "validate_video_frames", shell::Runs::Task, shell::TaskHandler(validate_video_frames) },
        { "extract_video_frames", shell::Runs::Task, shell::TaskHandler(extract_video_frames) },
    };
}

}  // namespace pelmora::video
