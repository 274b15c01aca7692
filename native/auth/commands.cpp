#include "commands.hpp"

namespace pelmora::auth {

shell::CommandList commands() { return {}; }

}  // namespace pelmora::auth
