#include "upload_commands.hpp"

namespace pelmora::video {

shell::CommandList upload_commands() { return {}; }

}  // namespace pelmora::video
