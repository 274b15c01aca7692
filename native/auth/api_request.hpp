#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <asio/awaitable.hpp>

#include "auth_state.hpp"
#include "clock.hpp"
#include "core/http/client.hpp"
#include "core/json.hpp"
#include "core/result.hpp"
#include "shell/app_handle.hpp"

namespace pelmora::auth {

inline constexpr std::string_view kApiRequestType = "struct ApiRequest";
inline constexpr std::string_view kAppPlatform = "macos";
inline constexpr std::chrono::seconds kApiConnectTimeout { 20 };

// One backend call as the page (or the upload) describes it.
struct ApiRequest {
    std::optional<std::string> api_base_url;
    std::string endpoint;
    std::string method;
    std::optional<Json> body;  // none: no body (a JSON null counts as none)
    bool requires_auth = false;
};

// Decodes the command's `request`; the failure is the decoder's cause.
Result<ApiRequest> decode_api_request(const Json& value);

// "{base}/{endpoint}" with the base's trailing and the endpoint's leading "/" removed.
std::string join_api_url(std::string_view base, std::string_view endpoint);
// The given base URL (even empty), else the stored record's; fails when it is blank.
Result<std::string> resolve_api_base_url(const std::optional<std::string>& given, const std::optional<AuthTokenData>& stored);

// "native-{now ms}-{counter}"; the process-wide counter starts at 1 and is shared by every native
// request.
std::string next_correlation_id(Clock& clock);

http::Request build_api_request(std::string method, std::string url);
void apply_correlation_header(http::Request& request, std::string id);
void apply_app_headers(http::Request& request, shell::AppHandle& app);
void apply_bearer_header(http::Request& request, std::string_view access_token);
// Serialises the value (members in ascending byte order) and sets Content-Type unless present.
void set_json_body(http::Request& request, const Json& body);
// The answer of a successful call: {} for a blank body, the JSON value, else {"message": text}.
Json answer_from_body(std::string_view body);
// The command's answer is the value itself: the dispatcher serialises it, members in ascending
// byte order.
inline Json json_value_response(Json value) { return value; }

// Whether `method` is an HTTP method token (RFC 9110 tchar only, not empty).
bool is_method_token(std::string_view method);

// Sends one request to the backend and maps the reply; see the failure texts in errors.hpp.
asio::awaitable<Result<Json>> api_request(AuthState& state, shell::AppHandle& app, ApiRequest request);

}  // namespace pelmora::auth
