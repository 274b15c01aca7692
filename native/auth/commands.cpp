#include "commands.hpp"

#include "account.hpp"
#include "api_request.hpp"
#include "auth_state.hpp"
#include "clock.hpp"
#include "decode.hpp"
#include "errors.hpp"
#include "refresh.hpp"
#include "token_claims.hpp"
#include "token_commands.hpp"

namespace pelmora::auth {

namespace {

using shell::AppHandle;
using shell::Invoke;

// The sign-in record is a fixed-layout record: the page receives it in its own member order. The
// returned value is the same record for the dispatcher, which then has nothing left to answer.
Result<Json> answer_record(const Invoke& invoke, const Result<AuthTokenData>& record)
{
    if (!record)
        return fail(record.error());
    invoke.responder.respond_ordered(auth_token_json(*record));
    return record_json(*record);
}

asio::awaitable<Result<Json>> store_auth_tokens(const Invoke& invoke, AppHandle& app)
{
    constexpr std::string_view name = "store_auth_tokens";
    auto request = request_arg(invoke, name, decode_store_auth_tokens_request);
    if (!request)
        co_return fail(request.error());
    auto state = managed_auth_state(app, name);
    if (!state)
        co_return fail(state.error());

    auto gate = (*state)->refresh_lock;
    auto permit = co_await gate->acquire();
    AuthTokenData record;
    record.token = std::move(request->token);
    record.refresh_token = std::move(request->refresh_token);
    record.expires_at = token_expiry_ms(record.token, clock_of(app).now_ms());
    record.user_id = std::move(request->user_id);
    record.email = std::move(request->email);
    record.api_base_url = std::move(request->api_base_url);

    auto snapshot = snapshot_auth_tokens(**state);
    if (!snapshot)
        co_return fail(snapshot.error());
    // A later record of the same user stays: sign-in answers can overtake a refresh.
    if (*snapshot && same_signed_in_user(**snapshot, record.token, record.user_id) && (*snapshot)->expires_at > record.expires_at)
        co_return answer_record(invoke, **snapshot);
    if (auto stored = persist_and_store_tokens(**state, record); !stored)
        co_return fail(stored.error());
    co_return answer_record(invoke, record);
}

asio::awaitable<Result<Json>> get_auth_token(const Invoke& invoke, AppHandle& app)
{
    constexpr std::string_view name = "get_auth_token";
    auto request = request_arg(invoke, name, decode_get_auth_token_request);
    if (!request)
        co_return fail(request.error());
    auto state = managed_auth_state(app, name);
    if (!state)
        co_return fail(state.error());
    co_return answer_record(invoke, co_await valid_access_token(**state, app, std::move(request->api_base_url)));
}

asio::awaitable<Result<Json>> get_stored_auth_tokens(const Invoke& invoke, AppHandle& app)
{
    auto state = managed_auth_state(app, "get_stored_auth_tokens");
    if (!state)
        co_return fail(state.error());
    auto snapshot = snapshot_auth_tokens(**state);
    if (!snapshot)
        co_return fail(snapshot.error());
    if (!*snapshot)
        co_return Json(nullptr);
    co_return answer_record(invoke, **snapshot);
}

asio::awaitable<Result<Json>> refresh_auth_token(const Invoke& invoke, AppHandle& app)
{
    constexpr std::string_view name = "refresh_auth_token";
    auto request = request_arg(invoke, name, decode_get_auth_token_request);
    if (!request)
        co_return fail(request.error());
    auto state = managed_auth_state(app, name);
    if (!state)
        co_return fail(state.error());
    auto snapshot = snapshot_auth_tokens(**state);
    if (!snapshot)
        co_return fail(snapshot.error());
    if (!*snapshot)
        co_return fail(coded(kAuthRequired, kAuthenticationRequired));
    auto base = resolve_api_base_url(request->api_base_url, *snapshot);
    if (!base)
        co_return fail(base.error());
    co_return answer_record(invoke, co_await refresh_tokens(**state, app, std::move(*base), **snapshot));
}

asio::awaitable<Result<Json>> start_auth_refresh_scheduler(const Invoke& invoke, AppHandle& app)
{
    constexpr std::string_view name = "start_auth_refresh_scheduler";
    auto request = request_arg(invoke, name, decode_get_auth_token_request);
    if (!request)
        co_return fail(request.error());
    auto state = managed_auth_state(app, name);
    if (!state)
        co_return fail(state.error());
    if (auto started = start_refresh_task(**state, app, std::move(request->api_base_url)); !started)
        co_return fail(started.error());
    co_return Json(nullptr);
}

asio::awaitable<Result<Json>> clear_auth_tokens(const Invoke&, AppHandle& app)
{
    auto state = managed_auth_state(app, "clear_auth_tokens");
    if (!state)
        co_return fail(state.error());
    auto gate = (*state)->refresh_lock;
    auto permit = co_await gate->acquire();
    if (auto cleared = clear_stored_tokens(**state); !cleared)
        co_return fail(cleared.error());
    co_return Json(nullptr);
}

asio::awaitable<Result<Json>> native_api_request(const Invoke& invoke, AppHandle& app)
{
    constexpr std::string_view name = "native_api_request";
    auto request = request_arg(invoke, name, decode_api_request);
    if (!request)
        co_return fail(request.error());
    auto state = managed_auth_state(app, name);
    if (!state)
        co_return fail(state.error());
    auto answer = co_await api_request(**state, app, std::move(*request));
    if (!answer)
        co_return fail(answer.error());
    co_return json_value_response(std::move(*answer));
}

shell::CommandDef task(std::string name, shell::TaskHandler handler)
{
    return shell::CommandDef { std::move(name), shell::RunMode::Task, {}, std::move(handler) };
}

}  // namespace

shell::CommandList commands()
{
    return {
        task("store_auth_tokens", store_auth_tokens),
        task("get_auth_token", get_auth_token),
        task("get_stored_auth_tokens", get_stored_auth_tokens),
        task("refresh_auth_token", refresh_auth_token),
        task("start_auth_refresh_scheduler", start_auth_refresh_scheduler),
        task("clear_auth_tokens", clear_auth_tokens),
        task("native_api_request", native_api_request),
    };
}

}  // namespace pelmora::auth
