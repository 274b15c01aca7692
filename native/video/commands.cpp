#include "commands.hpp"

namespace pelmora::video {

shell::CommandList commands() { return {}; }

}  // namespace pelmora::video
