#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.hpp"
#include "core/result.hpp"
#include "loopback_server.hpp"

namespace pelmora::auth {

inline constexpr const char* kGoogleCodeEvent = "google-oauth-code";
inline constexpr const char* kGoogleTokenEvent = "google-oauth-token";
inline constexpr const char* kAppleTokenEvent = "apple-oauth-token";

inline constexpr std::string_view kEmptyState = "the sign-in state must not be empty";
inline constexpr std::string_view kEmptyNonce = "the sign-in nonce must not be empty";

using EventSink = std::function<void(std::string_view event, Json payload)>;

// Google's server. "POST /callback" carries the loopback page's JSON {token, type, state}: with
// this attempt's state it emits "google-oauth-code" (type "code") or "google-oauth-token" (any
// other type) and ends the server, a callback of the attempt without a token ends it without an
// event; any other state is refused (400) and the server serves on. Every other request gets the
// loopback page.
LoopbackReply serve_google_sign_in(const LoopbackRequest& request, std::string_view state, const EventSink& emit);

// Apple's server. "GET /?…" with an `id_token` whose `nonce` claim is this attempt's emits
// "apple-oauth-token" with the names of `user` and ends the server; without an `id_token` (or
// with another nonce) the failure page is answered and the server serves on. A path that names
// "favicon", and anything but "GET /?…", is not found.
LoopbackReply serve_apple_sign_in(const LoopbackRequest& request, std::string_view nonce, const EventSink& emit);

// The values of an Apple redirect's query: pieces split at "&", then at the first "="; values
// percent-decoded ("+" stays), a value that is not UTF-8 then is empty; the last of a name wins.
struct AppleRedirect {
    std::optional<std::string> id_token;
    std::optional<std::string> user;
};
AppleRedirect parse_apple_redirect(std::string_view query);

// The first and last names that Apple's `user` value gives, each null when missing: read as JSON
// ({"name": {"firstName", "lastName"}}), or, when it is not JSON, found by text search.
Json apple_user_names(const std::optional<std::string>& user);

// The two loopback servers, one per provider: a new start closes the provider's previous server,
// whose attempt the page has given up.
class SignInServers {
public:
    explicit SignInServers(LoopbackLimits limits = {})
        : m_limits(limits)
    {
    }

    Result<std::uint16_t> start_google(std::string state, EventSink emit);
    Result<std::uint16_t> start_apple(std::string nonce, EventSink emit);

private:
    Result<std::uint16_t> restart(std::unique_ptr<LoopbackServer>& slot, LoopbackServer::Handler handler);

    LoopbackLimits m_limits;
    std::mutex m_mutex;
    std::unique_ptr<LoopbackServer> m_google;
    std::unique_ptr<LoopbackServer> m_apple;
};

}  // namespace pelmora::auth
