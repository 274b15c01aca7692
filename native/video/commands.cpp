/*
 * Ties each video command's name to the function that handles it, with every entry run as a task.
 * The dispatcher finds handlers by these strings, so renaming one breaks its callers even though
 * the code still compiles.
 */
#include "commands.hpp"

#include "encode_overlay_video.hpp"
#include "extract_video_frames.hpp"
#include "transcode_video.hpp"
#include "trim_video.hpp"
#include "validate_video_frames.hpp"

namespace pelmora::video {

std::vector<shell::CommandSpec> commands()
{
    return {
        { "validate_video_frames", shell::Runs::Task, shell::TaskHandler(validate_video_frames) },
        { "extract_video_frames", shell::Runs::Task, shell::TaskHandler(extract_video_frames) },
        { "trim_video", shell::Runs::Task, shell::TaskHandler(trim_video) },
        { "transcode_video_for_compatibility", shell::Runs::Task, shell::TaskHandler(transcode_video_for_compatibility) },
        { "encode_overlay_video", shell::Runs::Task, shell::TaskHandler(encode_overlay_video) },
    };
}

}  // namespace pelmora::video
