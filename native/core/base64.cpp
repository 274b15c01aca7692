#include "base64.hpp"

#include <sodium.h>

namespace pelmora {

// libsodium's codec needs no sodium_init(): it keeps no state and uses no random source.

std::string to_base64(std::string_view bytes)
{
    constexpr int variant = sodium_base64_VARIANT_ORIGINAL;
    std::string text(sodium_base64_encoded_len(bytes.size(), variant), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), variant);
    text.resize(text.size() - 1);  // the encoder counts its terminating zero
    return text;
}

Result<std::string> from_base64(std::string_view text)
{
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(
            reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(), nullptr, &length, &end, sodium_base64_VARIANT_ORIGINAL)
            != 0
        || end != text.data() + text.size())
        return fail("invalid base64 data");
    bytes.resize(length);
    return bytes;
}

Result<std::string> from_base64_lenient(std::string_view text)
{
    text = text.substr(0, text.find('='));
    // libsodium refuses a last group of one character and left-over bits that are not zero. The
    // last group is completed with zero bits ("A") instead, and only the whole bytes of what the
    // text held are kept.
    std::string groups(text);
    const std::size_t tail = text.size() % 4;
    if (tail != 0)
        groups.append(4 - tail, 'A');
    auto bytes = from_base64(groups);
    if (!bytes)
        return bytes;
    bytes->resize(text.size() * 6 / 8);
    return bytes;
}

}  // namespace pelmora
