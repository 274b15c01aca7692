#include "random_token.hpp"

#include <sodium.h>

#include "base64.hpp"

namespace pelmora {

std::string random_token(std::size_t bytes)
{
    // randombytes_buf initialises libsodium's generator itself on first use.
    std::string buffer(bytes, '\0');
    randombytes_buf(buffer.data(), buffer.size());
    return to_base64(buffer);
}

}  // namespace pelmora
