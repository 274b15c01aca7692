#pragma once

#include <string>
#include <string_view>

namespace pelmora::auth {

// Failure codes of the refresh, read by the web interface's auth session.
inline constexpr std::string_view kAuthRequired = "AUTH_REQUIRED";
inline constexpr std::string_view kAuthTransient = "AUTH_TRANSIENT";
inline constexpr std::string_view kAuthSessionExpired = "AUTH_SESSION_EXPIRED";

// The messages behind a code; `coded` puts the code, a colon and a space in front.
inline constexpr std::string_view kAuthenticationRequired = "Authentication required";
inline constexpr std::string_view kAccountChanged = "Account changed during refresh";
inline constexpr std::string_view kRefreshClient = "Could not create HTTP client: {}";
inline constexpr std::string_view kRefreshRequestFailed = "Token refresh request failed: {}";
inline constexpr std::string_view kRefreshStatus = "Token refresh failed with status {}: {}";
inline constexpr std::string_view kSessionExpired = "Session expired. Please log in again.";
inline constexpr std::string_view kRefreshParse = "Failed to parse token refresh response: {}";
inline constexpr std::string_view kRefreshNoAccessToken = "Refresh response did not include an access token";
inline constexpr std::string_view kRefreshNoRefreshToken = "Refresh response did not include a refresh token";
// A token that a bearer header cannot carry unchanged is never stored.
inline constexpr std::string_view kRefreshInvalidToken = "Refresh response held a token with characters a bearer token cannot hold";
// What store_auth_tokens expects of each token, in its argument error.
inline constexpr std::string_view kBearerTokenExpected = "a bearer token (letters, digits and -._~+/, then any =)";

inline std::string coded(std::string_view code, std::string_view message)
{
    std::string text(code);
    text += ": ";
    text += message;
    return text;
}

// Backend requests (no code).
inline constexpr std::string_view kApiBaseUrlMissing = "API base URL is not configured";
inline constexpr std::string_view kInvalidMethod = "Invalid HTTP method: {}";
inline constexpr std::string_view kInvalidMethodCause = "invalid HTTP method";
inline constexpr std::string_view kApiClient = "Could not create HTTP client: {}";
inline constexpr std::string_view kApiRequestFailed = "API request failed: {}";
inline constexpr std::string_view kApiError = "API error {}: {}";
// Credentials go only to the configured API origin.
inline constexpr std::string_view kOriginNotAllowed = "Refusing to send credentials to {}: not the configured API origin";

}  // namespace pelmora::auth
