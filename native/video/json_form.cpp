#include "json_form.hpp"

#include <charconv>
#include <cmath>

namespace pelmora::video {

OrderedJson json_float(float value)
{
    if (!std::isfinite(value))
        return nullptr;
    // The float's shortest digits, read as a double: the JSON writer prints a double in its own
    // shortest form, which for these digits is the digits themselves.
    char digits[64];
    auto written = std::to_chars(digits, digits + sizeof digits, value);
    double widened = 0;
    std::from_chars(digits, written.ptr, widened);
    return widened;
}

OrderedJson json_double(double value)
{
    if (!std::isfinite(value))
        return nullptr;
    return value;
}

}  // namespace pelmora::video
