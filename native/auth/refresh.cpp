/*
 * Renews the stored token pair at the backend's `/refresh-token` and keeps it fresh in a
 * background task. Callers in need of a token use `valid_access_token`, which hands out the stored
 * record while it is valid long enough; the loop begun by `start_refresh_task` renews ahead of
 * expiry. Both paths meet in `refresh_tokens`, where the state's refresh lock lets one renewal run
 * at a time. The new pair goes to the credential store and to memory through `keep_new_pair`.
 * Cancellation is checked after waiting for the lock or the backend and again before storing.
 */
#include "refresh.hpp"

#include <limits>

#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/co_spawn.hpp>
#include <asio/strand.hpp>
#include <asio/this_coro.hpp>
#include <fmt/format.h>

#include "account.hpp"
#include "api_origin.hpp"
#include "api_request.hpp"
#include "core/http/async.hpp"
#include "core/panic.hpp"
#include "core/utf8.hpp"
#include "errors.hpp"
#include "shell/clock.hpp"
#include "token_claims.hpp"
#include "token_data.hpp"

namespace pelmora::auth {

namespace {

constexpr int kRefreshAttempts = 3;
constexpr std::chrono::milliseconds kFirstRetryWait { 1000 };
// Long waits are cut into pieces of at most this; the loop checks the record again after each.
constexpr std::int64_t kLongestWaitMs = 24LL * 3600 * 1000;

// Expiry times come from tokens and may be extreme, and signed overflow is undefined in C++. The
// result is clamped instead: the smallest value minus 1 stays the smallest, and the largest minus
// -1 stays the largest.
std::int64_t saturating_sub(std::int64_t a, std::int64_t b)
{
    std::int64_t out;
    if (__builtin_sub_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return out;
}

std::int64_t saturating_add(std::int64_t a, std::int64_t b)
{
    std::int64_t out;
    if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return out;
}

// A cancelled background task neither sends nor stores anything after the point of cancellation.
asio::awaitable<void> stop_if_cancelled()
{
    auto state = co_await asio::this_coro::cancellation_state;
    if (state.cancelled() != asio::cancellation_type::none)
        throw asio::system_error(asio::error::operation_aborted);
}

// Stores a new pair. A pair that the credential store refuses is still kept in memory (the backend
// may already have retired the old refresh token), and the store is tried once more; its failure
// is still answered, and the next store of a record writes the pair.
Result<void> keep_new_pair(AuthState& state, const AuthTokenData& record)
{
    auto stored = persist_and_store_tokens(state, record);
    if (stored)
        return stored;
    // When memory can't take the pair either, the first failure is answered, since it tells why
    // the store refused.
    if (auto kept = set_auth_token_state(state, record); !kept)
        return stored;
    if (persist_auth_tokens(state, record))
        return {};
    return stored;
}

Result<Json> parse_body(std::string_view body)
{
    try {
        return Json::parse(body);
    } catch (const Json::exception& error) {
        return fail(error.what());
    }
}

}  // namespace

RefreshLimits refresh_limits_of(shell::AppHandle& app)
{
    auto registered = app.state().try_get<RefreshLimits>();
    return registered ? *registered : RefreshLimits {};
}

asio::awaitable<Result<AuthTokenData>> refresh_tokens(AuthState& state, shell::AppHandle& app, std::string api_base_url, AuthTokenData current)
{
    // Declared before the permit, so it is destroyed after it and the lock object is still there
    // when the permit is released.
    auto gate = state.refresh_lock;
    auto permit = co_await gate->acquire();
    co_await stop_if_cancelled();

    // Read again under the lock, because another renewal may have finished while this one waited.
    // `current` is what the caller saw before.
    auto snapshot = CO_TRY(snapshot_auth_tokens(state));
    if (!snapshot)
        co_return fail(coded(kAuthRequired, kAuthenticationRequired));
    const AuthTokenData stored = *snapshot;
    // A different refresh token means the pair was already replaced. For the same user the stored
    // record is the answer and no request is sent; sending the old token could fail, as it may be
    // retired. For another user the call fails, so that nobody continues with someone else's
    // token.
    if (stored.refresh_token != current.refresh_token) {
        if (same_signed_in_user(stored, current.token, current.user_id))
            co_return stored;
        co_return fail(coded(kAuthRequired, kAccountChanged));
    }

    const auto url = join_api_url(api_base_url, "/refresh-token");
    auto& clock = shell::clock_of(app);
    const auto limits = refresh_limits_of(app);
    std::string last_failure;
    std::optional<http::Response> answer;
    for (int attempt = 0; attempt < kRefreshAttempts; ++attempt) {
        // Built anew in each round, because sending moves it away.
        BackendRequest request;
        request.method = "POST";
        request.url = url;
        // The refresh token is a credential: it goes to the configured backend only.
        request.credentials = Credentials::InBody;
        request.accept_json = false;
        request.connect_timeout = limits.connect;
        request.timeout = limits.request;
        request.json_body = Json { { "refreshToken", stored.refresh_token } };

        auto sent = co_await send_to_backend(state, app, std::move(request));
        // Stands before the answer is looked at, so that a cancelled task does not clear the
        // stored tokens on a 401.
        co_await stop_if_cancelled();
        // Two layers of failure: the outer one ends the refresh at once with its own text, while
        // the inner one is the transport's and is retried unless the client could not be set up.
        auto response = CO_TRY(std::move(sent));
        if (!response) {
            if (response.error().kind == http::ErrorKind::Setup)
                co_return fail(coded(kAuthTransient, fmt::format(fmt::runtime(kRefreshClient), response.error().message)));
            last_failure = fmt::format(fmt::runtime(kRefreshRequestFailed), response.error().message);
        } else if (response->status >= 200 && response->status <= 299) {
            answer = std::move(*response);
            break;
        } else {
            last_failure = fmt::format(fmt::runtime(kRefreshStatus), response->status, utf8_lossy(response->body));
            // The backend has rejected the refresh token itself, so trying again is pointless. The
            // stored tokens are cleared first; if that fails, its error is answered instead of the
            // expired session. Other statuses, such as 503, count as temporary and keep the
            // record.
            if (response->status == 400 || response->status == 401) {
                CO_TRY(clear_stored_tokens(state));
                co_return fail(coded(kAuthSessionExpired, kSessionExpired));
            }
        }
        // Waits 1000 ms after the first attempt and 2000 ms after the second; the third is the
        // last and has no wait behind it.
        if (attempt + 1 < kRefreshAttempts)
            co_await clock.sleep(kFirstRetryWait * (1 << attempt));
    }
    if (!answer)
        co_return fail(coded(kAuthTransient, last_failure));

    auto parsed = parse_body(answer->body);
    if (!parsed)
        co_return fail(coded(kAuthTransient, fmt::format(fmt::runtime(kRefreshParse), parsed.error())));
    // A body that is no object, a missing member and one that is not a string all give a null
    // pointer, so `[]` or {"token": 5} ends in the error for a missing access token.
    const auto text_member = [&](const char* key) -> const Json* {
        auto it = parsed->is_object() ? parsed->find(key) : parsed->end();
        return it != parsed->end() && it->is_string() ? &*it : nullptr;
    };
    const Json* token = text_member("token");
    if (!token)
        co_return fail(coded(kAuthTransient, kRefreshNoAccessToken));
    const Json* refresh_token = text_member("refreshToken");
    if (!refresh_token)
        co_return fail(coded(kAuthTransient, kRefreshNoRefreshToken));
    if (!is_bearer_token(token->get_ref<const std::string&>()) || !is_bearer_token(refresh_token->get_ref<const std::string&>()))
        co_return fail(coded(kAuthTransient, kRefreshInvalidToken));

    // Starts from the stored record so that the members not set here, such as the user's id, carry
    // over.
    AuthTokenData renewed = stored;
    renewed.token = token->get<std::string>();
    renewed.refresh_token = refresh_token->get<std::string>();
    renewed.expires_at = token_expiry_ms(renewed.token, clock.now_ms());
    renewed.api_base_url = api_base_url;
    co_await stop_if_cancelled();
    CO_TRY(keep_new_pair(state, renewed));
    co_return renewed;
}

asio::awaitable<Result<AuthTokenData>> valid_access_token(AuthState& state, shell::AppHandle& app, std::optional<std::string> api_base_url)
{
    auto snapshot = CO_TRY(snapshot_auth_tokens(state));
    if (!snapshot)
        co_return fail(coded(kAuthRequired, kAuthenticationRequired));
    AuthTokenData record = *snapshot;
    // The margin keeps a token from running out on its way to the backend. A record that expires
    // exactly at the margin is refreshed.
    if (record.expires_at > saturating_add(shell::clock_of(app).now_ms(), kValidityMarginMs))
        co_return record;
    auto base = CO_TRY(resolve_api_base_url(api_base_url, snapshot));
    co_return co_await refresh_tokens(state, app, std::move(base), std::move(record));
}

Result<void> start_refresh_task(AuthState& state, shell::AppHandle& app, std::optional<std::string> api_base_url)
{
    TRY(snapshot_auth_tokens(state));
    // The old task is stopped before the new one is spawned; otherwise two loops would watch the
    // same record.
    TRY(abort_refresh_task(state));

    // The task runs on its own strand so that its cancellation is emitted where it runs.
    auto strand = asio::make_strand(app.runtime().io());
    // Shared by the completion handler and the cancel function, so the signal outlives whichever
    // of the two goes first.
    auto signal = std::make_shared<asio::cancellation_signal>();
    asio::co_spawn(
        strand, auth_refresh_loop(state, app, std::move(api_base_url)), asio::bind_cancellation_slot(signal->slot(), [signal](std::exception_ptr error) {
            // An aborted operation is the normal end of a cancelled task and is swallowed; any
            // other exception is thrown on to `catch_panic`.
            if (!error)
                return;
            catch_panic([&] {
                try {
                    std::rethrow_exception(error);
                } catch (const asio::system_error& stopped) {
                    if (stopped.code() != asio::error::operation_aborted)
                        throw;
                }
            });
        }));
    // Emitting is posted to the strand because a cancellation signal must not be used from two
    // threads at once. The type is terminal, which is what a spawned coroutine reacts to by
    // default.
    RefreshTask task { [strand, signal] { asio::post(strand, [signal] { signal->emit(asio::cancellation_type::terminal); }); } };

    auto guard = state.refresh_task->lock();
    if (!guard) {
        // The loop is already running and its cancel function can't be stored, so it is stopped
        // here; later nobody could reach it.
        task.cancel();
        return fail(fmt::format(fmt::runtime(kLockRefreshScheduler), guard.error()));
    }
    // A second start may have stored its task since this one aborted the previous.
    if (auto previous = std::exchange(**guard, std::move(task)); previous && previous->cancel)
        previous->cancel();
    return {};
}

// Takes the state by value because the coroutine outlives the call that spawned it. `app` is a
// reference and has to outlive the task.
asio::awaitable<void> auth_refresh_loop(AuthState state, shell::AppHandle& app, std::optional<std::string> api_base_url)
{
    auto& clock = shell::clock_of(app);
    for (;;) {
        auto first = snapshot_auth_tokens(state);
        if (!first || !*first) {
            co_await clock.sleep(kBackgroundPause);
            continue;
        }
        // With 90,000,000 ms (25 hours) left, the loop sleeps 86,400,000, finds the record not yet
        // due and goes round for the other 3,600,000. A record that is already due gives zero or
        // less and skips the sleep.
        const auto wait = saturating_sub(saturating_sub((*first)->expires_at, clock.now_ms()), kBackgroundMarginMs);
        if (wait > 0)
            co_await clock.sleep(std::chrono::milliseconds(std::min(wait, kLongestWaitMs)));

        // The record may have been replaced or removed during the sleep. If it is gone, the loop
        // returns to the top, where the missing record leads to the pause.
        auto second = snapshot_auth_tokens(state);
        if (!second || !*second)
            continue;
        // A later record (or a wait cut short) needs a wait of its own.
        if (clock.now_ms() < saturating_sub((*second)->expires_at, kBackgroundMarginMs))
            continue;
        auto base = resolve_api_base_url(api_base_url, *second);
        if (!base) {
            co_await clock.sleep(kBackgroundPause);
            continue;
        }
        auto refreshed = co_await refresh_tokens(state, app, std::move(*base), **second);
        // Without this pause a lasting failure would repeat at once, as the record stays due.
        // After a success the next round takes its wait from the new expiry.
        if (!refreshed)
            co_await clock.sleep(kBackgroundPause);
    }
}

}  // namespace pelmora::auth
