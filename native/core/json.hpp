#pragma once

#include <nlohmann/json.hpp>

namespace pelmora {

// Free JSON values: object keys in ascending byte order.
using Json = nlohmann::json;
// Fixed-layout records that keep their own field order.
using OrderedJson = nlohmann::ordered_json;

}  // namespace pelmora
