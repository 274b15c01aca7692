#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <asio/awaitable.hpp>

#include "auth_state.hpp"
#include "shell/app_handle.hpp"

namespace pelmora::auth {

inline constexpr std::chrono::seconds kRefreshConnectTimeout { 8 };
inline constexpr std::chrono::seconds kRefreshRequestTimeout { 15 };
inline constexpr std::int64_t kValidityMarginMs = 60'000;  // valid_access_token refreshes within this
inline constexpr std::int64_t kBackgroundMarginMs = 120'000;  // the background task refreshes this early
inline constexpr std::chrono::milliseconds kBackgroundPause { 60'000 };

// The time limits of each refresh request. The application registers none and gets 8 s and 15 s;
// tests register shorter ones with the shell's state registry instead of waiting that long.
struct RefreshLimits {
    std::chrono::milliseconds connect = kRefreshConnectTimeout;
    std::chrono::milliseconds request = kRefreshRequestTimeout;
};
RefreshLimits refresh_limits_of(shell::AppHandle& app);

// One exchange of the stored refresh token at "/refresh-token", one at a time for the process
// (the refresh gate is held throughout). `current` is the record the caller read before calling:
// when another refresh or a sign-in replaced it meanwhile, the stored record is answered (same
// user) or the call fails with AUTH_REQUIRED, without a request.
asio::awaitable<Result<AuthTokenData>> refresh_tokens(AuthState& state, shell::AppHandle& app, std::string api_base_url, AuthTokenData current);

// The stored record while its access token has more than a minute left, else the refreshed one.
asio::awaitable<Result<AuthTokenData>> valid_access_token(AuthState& state, shell::AppHandle& app, std::optional<std::string> api_base_url);

// Replaces any running background refresh task by a new one (the base URL is resolved at each
// refresh). abort_refresh_task stops it.
Result<void> start_refresh_task(AuthState& state, shell::AppHandle& app, std::optional<std::string> api_base_url);

// The background task's body: refreshes two minutes before expiry, forever, until cancelled.
asio::awaitable<void> auth_refresh_loop(AuthState state, shell::AppHandle& app, std::optional<std::string> api_base_url);

}  // namespace pelmora::auth
