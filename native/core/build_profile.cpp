/*
 * Answers from a macro the build must define; any non-zero value means development.
 */
#include "build_profile.hpp"

#ifndef PELMORA_DEVELOPMENT_PROFILE
#error "PELMORA_DEVELOPMENT_PROFILE must be defined by the build"
#endif

namespace pelmora {

bool development_profile() { return PELMORA_DEVELOPMENT_PROFILE != 0; }

}  // namespace pelmora
