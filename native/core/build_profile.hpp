#pragma once

namespace pelmora {

// Whether this build is the development profile, which also admits the loopback stand-in hosts
// (the backend and its blob storage). Fixed at build time, never read from the environment.
bool development_profile();

}  // namespace pelmora
