/*
 * Guards credentials by comparing a URL's origin with a list of allowed origins for exact
 * equality. A list registered in the app's state replaces the configured one and is not merged
 * with it.
 */
#include "api_origin.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/build_profile.hpp"
#include "core/http/url.hpp"
#include "errors.hpp"
#include "core/utf8.hpp"

#ifndef PELMORA_API_BASE_URL
#error "PELMORA_API_BASE_URL must be defined by the build"
#endif

namespace pelmora::auth {

ApiOrigins configured_api_origins()
{
    ApiOrigins allowed { { http::origin_of(PELMORA_API_BASE_URL) } };
    if (development_profile()) {
        allowed.origins.push_back(http::origin_of("http://127.0.0.1:7071"));
        allowed.origins.push_back(http::origin_of("http://localhost:7071"));
    }
    return allowed;
}

Result<void> check_credential_target(shell::AppHandle& app, std::string_view url)
{
    // Built once, on the first call, and reused afterwards.
    static const ApiOrigins configured = configured_api_origins();
    auto registered = app.state().try_get<ApiOrigins>();
    const ApiOrigins& allowed = registered ? *registered : configured;
    const auto origin = http::origin_of(url);
    // A URL without an origin is refused before the list is searched; the message then quotes the
    // URL itself.
    if (!origin.empty() && std::find(allowed.origins.begin(), allowed.origins.end(), origin) != allowed.origins.end())
        return {};
    return fail(fmt::format(fmt::runtime(kOriginNotAllowed), clipped(origin.empty() ? url : origin)));
}

}  // namespace pelmora::auth
