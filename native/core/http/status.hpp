#pragma once

#include <string_view>

namespace pelmora::http {

// The standard reason phrase of a status ("Not Found" for 404); empty for codes without one.
std::string_view reason_phrase(long status);

}  // namespace pelmora::http
