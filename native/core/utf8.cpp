#include "utf8.hpp"

// Hand-written: the standard library has no UTF-8 check and the core does not link GLib.

namespace pelmora {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct Sequence {
    std::size_t size;  // bytes taken: the whole character, or the maximal ill-formed subpart
    bool well_formed;
};

// Reads the sequence at `i`, which must lie inside `bytes`.
Sequence sequence_at(std::string_view bytes, std::size_t i)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    const unsigned char lead = s[i];
    if (lead < 0x80)
        return { 1, true };
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;  // no overlong forms
        if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;  // no overlong forms
        if (lead == 0xF4)
            high = 0x8F;  // nothing above U+10FFFF
    } else {
        return { 1, false };  // a stray continuation byte or a lead that never starts a character
    }
    std::size_t valid = 1;
    while (valid < length && i + valid < n) {
        const unsigned char c = s[i + valid];
        const bool ok = valid == 1 ? (c >= low && c <= high) : (c >= 0x80 && c <= 0xBF);
        if (!ok)
            break;
        ++valid;
    }
    return { valid, valid == length };
}

}  // namespace

bool is_utf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto sequence = sequence_at(text, i);
        if (!sequence.well_formed)
            return false;
        i += sequence.size;
    }
    return true;
}

std::string utf8_lossy(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto sequence = sequence_at(bytes, i);
        text.append(sequence.well_formed ? bytes.substr(i, sequence.size) : kReplacement);
        i += sequence.size;
    }
    return text;
}

std::string clipped(std::string_view text, std::size_t max_bytes)
{
    if (text.size() <= max_bytes)
        return std::string(text);
    std::size_t cut = max_bytes;
    // Back off continuation bytes so that a multi-byte character is not split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)) + "… (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace pelmora
