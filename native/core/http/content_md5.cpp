/*
 * Feeds bytes through an OpenSSL digest context and turns the 16 raw bytes of the result into
 * Base64. The one-shot function runs the same update and finish steps as a piecewise caller.
 */
#include "content_md5.hpp"

#include <new>

#include <openssl/evp.h>

#include "core/base64.hpp"

namespace pelmora::http {

ContentMd5::ContentMd5()
    : m_context(EVP_MD_CTX_new())
{
    if (!m_context || EVP_DigestInit_ex(m_context, EVP_md5(), nullptr) != 1) {
        // A throwing constructor never reaches the destructor, so the context is freed here;
        // freeing null is harmless.
        EVP_MD_CTX_free(m_context);
        throw std::bad_alloc();
    }
}

ContentMd5::~ContentMd5() { EVP_MD_CTX_free(m_context); }

void ContentMd5::update(std::string_view bytes) { EVP_DigestUpdate(m_context, bytes.data(), bytes.size()); }

std::string ContentMd5::finish()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_DigestFinal_ex(m_context, digest, &size);
    return to_base64(std::string_view(reinterpret_cast<const char*>(digest), size));
}

std::string content_md5(std::string_view bytes)
{
    ContentMd5 builder;
    builder.update(bytes);
    return builder.finish();
}

}  // namespace pelmora::http
