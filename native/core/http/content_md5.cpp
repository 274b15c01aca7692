#include "content_md5.hpp"

#include <openssl/evp.h>

#include "core/base64.hpp"

namespace pelmora::http {

std::string content_md5(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
    return to_base64(std::string_view(reinterpret_cast<const char*>(digest), size));
}

}  // namespace pelmora::http
