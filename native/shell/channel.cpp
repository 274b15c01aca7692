/*
 * Turns the page's text form of a channel, such as "__CHANNEL__:7", into its numeric id and
 * answers one fixed error for everything else.
 */
#include "app_handle.hpp"

#include <charconv>

namespace pelmora::shell {

Result<std::uint64_t> parse_channel(const Json& value)
{
    constexpr std::string_view prefix = "__CHANNEL__:";
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.rfind(prefix, 0) == 0) {
            std::uint64_t id = 0;
            auto [end, ec] = std::from_chars(text.data() + prefix.size(), text.data() + text.size(), id);
            // from_chars stops at the first non-digit, so without the end check "__CHANNEL__:7x"
            // would pass as 7.
            if (ec == std::errc() && end == text.data() + text.size())
                return id;
        }
    }
    return fail("invalid channel value, expected a string in the form __CHANNEL__:<id>");
}

}  // namespace pelmora::shell
