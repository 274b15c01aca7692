#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <asio/awaitable.hpp>

#include "auth_state.hpp"
#include "shell/clock.hpp"
#include "core/http/client.hpp"
#include "core/json.hpp"
#include "core/result.hpp"
#include "shell/app_handle.hpp"

namespace pelmora::auth {

inline constexpr std::string_view kApiRequestType = "struct ApiRequest";
inline constexpr std::string_view kAppPlatform = "macos";
inline constexpr std::chrono::seconds kApiConnectTimeout { 20 };

// One backend call as the page describes it to `native_api_request`.
struct ApiRequest {
    std::optional<std::string> api_base_url;
    std::string endpoint;
    std::string method;
    std::optional<Json> body;  // none: no body (a JSON null counts as none)
    bool requires_auth = false;
    // Sent as "Idempotency-Key": the backend answers a repeated key with the answer to its first use,
    // so a change repeated after a lost answer lands once.
    std::optional<std::string> idempotency_key;
};

// Decodes the command's `request`; the failure is the decoder's cause.
Result<ApiRequest> decode_api_request(const Json& value);

// "{base}/{endpoint}" with the base's trailing and the endpoint's leading "/" removed.
std::string join_api_url(std::string_view base, std::string_view endpoint);
// The given base URL (even empty), else the stored record's; fails when it is blank.
Result<std::string> resolve_api_base_url(const std::optional<std::string>& given, const std::optional<AuthTokenData>& stored);

// "native-{now ms}-{counter}"; the process-wide counter starts at 1 and is shared by every native
// request.
std::string next_correlation_id(shell::Clock& clock);

// The answer of a successful call: {} for a blank body, the JSON value, else {"message": text}.
Json answer_from_body(std::string_view body);

// Whether `method` is an HTTP method token (RFC 9110 tchar only, not empty).
bool is_method_token(std::string_view method);

// What a request to the backend carries of the sign-in.
enum class Credentials {
    None,
    // "Authorization: Bearer <access token>", the token refreshed first when it is about to expire.
    Bearer,
    // A credential inside the body (the refresh token): the origin is checked, no header is added.
    InBody,
};

// One request through the backend door. Headers go out in this order: Authorization (when
// `bearer_first`), Accept "application/json" (when `accept_json`), X-Correlation-ID, X-App-Version,
// X-App-Platform, Authorization (otherwise), Idempotency-Key (when given), Content-Type of a JSON body.
struct BackendRequest {
    std::string method = "GET";
    std::string url;
    Credentials credentials = Credentials::None;
    // The base URL that a refresh of the access token uses.
    std::string api_base_url;
    bool accept_json = true;
    bool bearer_first = false;
    std::optional<Json> json_body;  // members in ascending byte order
    std::optional<std::string> idempotency_key;
    std::vector<http::FormPart> form;  // a streamed multipart body instead
    std::chrono::milliseconds connect_timeout = kApiConnectTimeout;
    std::chrono::milliseconds timeout { 0 };
    std::chrono::milliseconds idle_timeout { 0 };
    std::shared_ptr<http::Session> session;
    std::function<void(std::string_view chunk)> on_body;  // a streamed response
};

using BackendOutcome = tl::expected<http::Response, http::Error>;

// The one door to the backend, and the only code that attaches a bearer token: it does so only
// after the URL's origin has passed the credential check. Fails with the refusal or sign-in text;
// otherwise answers the exchange as it went (a response of any status, or the client's error).
asio::awaitable<Result<BackendOutcome>> send_to_backend(AuthState& state, shell::AppHandle& app, BackendRequest request);

// `native_api_request`: sends one request to the backend and maps the reply; see the failure
// texts in errors.hpp.
asio::awaitable<Result<Json>> api_request(AuthState& state, shell::AppHandle& app, ApiRequest request);

}  // namespace pelmora::auth
