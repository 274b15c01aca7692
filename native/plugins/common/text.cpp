/*
 * Converts between raw bytes and text for the plug-ins: base64 both ways through libsodium, and a
 * lossy UTF-8 reading that puts U+FFFD in place of ill-formed bytes. The functions share no state;
 * only base64 decoding can report failure.
 */
#include "text.hpp"

#include <sodium.h>

namespace pelmora::plugins {

std::string to_base64(std::string_view bytes)
{
    constexpr int variant = sodium_base64_VARIANT_ORIGINAL;
    // Three bytes need four characters plus the zero, so 5 here; empty input needs 1 and ends as
    // an empty string.
    std::string out(sodium_base64_encoded_len(bytes.size(), variant), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), variant);
    out.resize(out.size() - 1);  // the encoder counts its terminating zero
    return out;
}

Result<std::string> from_base64(std::string_view text)
{
    // An upper bound, cut to the real length after decoding: 8 characters give room for 9 bytes
    // and decode to at most 6.
    std::string out(text.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    // Because an end pointer is passed, the decoder stops at a foreign character without failing;
    // comparing that pointer with the end of the text is what refuses trailing rubbish.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr, &length, &end,
            sodium_base64_VARIANT_ORIGINAL)
            != 0
        || end != text.data() + text.size())
        return fail("invalid base64 data");
    out.resize(length);
    return out;
}

std::string utf8_lossy(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char c = p[i];
        // Stays 0 for a byte that cannot start a character, such as a stray 0x80.
        std::size_t length = 0;
        unsigned lower = 0x80, upper = 0xBF;
        if (c < 0x80)
            length = 1;
        else if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                lower = 0xA0;
            if (c == 0xED)
                upper = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                lower = 0x90;
            if (c == 0xF4)
                upper = 0x8F;
        }
        std::size_t valid = length == 0 ? 0 : 1;
        // The test valid == k ends the loop at the first refused byte, so later bytes are not
        // counted.
        for (std::size_t k = 1; valid == k && k < length && i + k < n; ++k) {
            unsigned char next = p[i + k];
            unsigned lo = k == 1 ? lower : 0x80, hi = k == 1 ? upper : 0xBF;
            if (next >= lo && next <= hi)
                ++valid;
        }
        if (length != 0 && valid == length) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            out.append("\xEF\xBF\xBD");
            // Skips only the accepted prefix: E2 82 78 gives one replacement for two bytes, then
            // reads 78 as "x". The 1 keeps the loop moving past a bad lead.
            i += valid == 0 ? 1 : valid;
        }
    }
    return out;
}

}  // namespace pelmora::plugins
