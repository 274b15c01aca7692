#include "commands.hpp"

#include "validate_video_frames.hpp"

namespace pelmora::video {

shell::CommandList commands()
{
    return {
        shell::CommandDef { "validate_video_frames", shell::RunMode::Task, {}, validate_video_frames },
    };
}

}  // namespace pelmora::video
