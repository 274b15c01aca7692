#pragma once

#include "core/json.hpp"

namespace pelmora::video {

// A 32-bit float as the shortest decimal that reads back as the same float (0.1f is written 0.1,
// not 0.10000000149011612); null when it is not finite.
OrderedJson json_float(float value);

// A double in its shortest round-trip form; null when it is not finite.
OrderedJson json_double(double value);

}  // namespace pelmora::video
