#pragma once

#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace pelmora::http {

// The MD5 digest (RFC 1321) of `bytes` in standard Base64 with padding: the value of a
// Content-MD5 header (24 characters).
std::string content_md5(std::string_view bytes);

// The same value built from the bytes in pieces, so that a large body is hashed as it is read.
class ContentMd5 {
public:
    ContentMd5();
    ~ContentMd5();
    ContentMd5(const ContentMd5&) = delete;
    ContentMd5& operator=(const ContentMd5&) = delete;

    void update(std::string_view bytes);
    // The value of everything given so far; the builder is spent afterwards.
    std::string finish();

private:
    evp_md_ctx_st* m_context;
};

}  // namespace pelmora::http
