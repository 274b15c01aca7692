/*
 * Builds the list of commands through which the page signs in, reads or refreshes its tokens and
 * calls the backend. token_command gives the token commands one handler: decode the argument, find
 * the managed state, then run the command's body, with an error at any step as the answer. Bodies
 * that return a record send it through answer_record, which keeps its member order. Storing and
 * clearing hold refresh_lock from before their first read or write until they return.
 */
#include "commands.hpp"

#include "account.hpp"
#include "api_request.hpp"
#include "auth_state.hpp"
#include "errors.hpp"
#include "refresh.hpp"
#include "shell/clock.hpp"
#include "sign_in_commands.hpp"
#include "token_claims.hpp"
#include "token_commands.hpp"

namespace pelmora::auth {

namespace {

using shell::Call;

// The sign-in record is a fixed-layout record: the page receives it in its own member order.
Result<Json> answer_record(Call& call, const Result<AuthTokenData>& record)
{
    // An error leaves here before anything is sent. Otherwise the record goes out through
    // respond_ordered, and the empty Json returned below is not the record.
    auto answered = TRY(record);
    call.respond_ordered(auth_token_json(answered));
    return Json();
}

// What every token command starts with: its `request` argument decoded (commands that take one),
// then the managed sign-in state.
template <class Request> using Body = asio::awaitable<Result<Json>> (*)(Call&, AuthState&, Request);
// Fills the Request parameter for commands without an argument, so that they fit the same
// template.
struct NoRequest { };

template <class Request> shell::CommandSpec token_command(std::string name, Result<Request> (*decode)(const Json&), Body<Request> body)
{
    // Both function pointers are captured by value, because the handler outlives this call.
    auto handler = [decode, body](Call& call) -> asio::awaitable<Result<Json>> {
        Request request {};
        // A null decoder marks a command without an argument; whatever the page passed is then not
        // looked at.
        if (decode)
            request = CO_TRY(call.args.record("request", decode));
        // This shared pointer stays in the coroutine frame until the body has finished, which
        // keeps the AuthState reference valid across its waits.
        auto state = CO_TRY(managed_auth_state(call.app.state(), call.name));
        auto answer = co_await body(call, *state, std::move(request));
        co_return answer;
    };
    return shell::CommandSpec { std::move(name), shell::Runs::Task, shell::TaskHandler(handler) };
}

asio::awaitable<Result<Json>> store_auth_tokens(Call& call, AuthState& state, StoreAuthTokensRequest request)
{
    // The permit is released before this copy of the gate goes, since locals are destroyed in
    // reverse order, and that holds for the early returns too.
    auto gate = state.refresh_lock;
    auto permit = co_await gate->acquire();
    AuthTokenData record;
    record.token = std::move(request.token);
    record.refresh_token = std::move(request.refresh_token);
    // The expiry is worked out from the token and the clock, so the token has to be in the record
    // already.
    record.expires_at = token_expiry_ms(record.token, shell::clock_of(call.app).now_ms());
    record.user_id = std::move(request.user_id);
    record.email = std::move(request.email);
    record.api_base_url = std::move(request.api_base_url);

    // Read under the permit, so no other holder can replace the record between this check and the
    // write. If the same user's stored record expires at 5000 and the new one at 4000, the stored
    // one is answered and nothing is written; with equal times the new one replaces it.
    auto snapshot = CO_TRY(snapshot_auth_tokens(state));
    // A later record of the same user stays: sign-in answers can overtake a refresh.
    if (snapshot && same_signed_in_user(*snapshot, record.token, record.user_id) && snapshot->expires_at > record.expires_at)
        co_return answer_record(call, *snapshot);
    // Passed as a copy, because the record is still needed for the answer.
    CO_TRY(persist_and_store_tokens(state, record));
    co_return answer_record(call, record);
}

asio::awaitable<Result<Json>> get_auth_token(Call& call, AuthState& state, GetAuthTokenRequest request)
{
    auto record = co_await valid_access_token(state, call.app, std::move(request.api_base_url));
    co_return answer_record(call, record);
}

asio::awaitable<Result<Json>> get_stored_auth_tokens(Call& call, AuthState& state, NoRequest)
{
    auto snapshot = CO_TRY(snapshot_auth_tokens(state));
    // Being signed out is a normal answer here, null, whereas refresh_auth_token reports it as an
    // error.
    if (!snapshot)
        co_return Json(nullptr);
    co_return answer_record(call, *snapshot);
}

asio::awaitable<Result<Json>> refresh_auth_token(Call& call, AuthState& state, GetAuthTokenRequest request)
{
    auto snapshot = CO_TRY(snapshot_auth_tokens(state));
    if (!snapshot)
        co_return fail(coded(kAuthRequired, kAuthenticationRequired));
    // Falls back to the snapshot's base only if the page gave none; a blank one fails before any
    // refresh starts.
    auto base = CO_TRY(resolve_api_base_url(request.api_base_url, snapshot));
    auto record = co_await refresh_tokens(state, call.app, std::move(base), *snapshot);
    co_return answer_record(call, record);
}

asio::awaitable<Result<Json>> start_auth_refresh_scheduler(Call& call, AuthState& state, GetAuthTokenRequest request)
{
    CO_TRY(start_refresh_task(state, call.app, std::move(request.api_base_url)));
    co_return Json(nullptr);
}

asio::awaitable<Result<Json>> clear_auth_tokens(Call&, AuthState& state, NoRequest)
{
    auto gate = state.refresh_lock;
    // Waits for a running store or refresh to finish, so that its late write cannot bring the
    // record back after the sign-out.
    auto permit = co_await gate->acquire();
    CO_TRY(clear_stored_tokens(state));
    co_return Json(nullptr);
}

asio::awaitable<Result<Json>> native_api_request(Call& call, AuthState& state, ApiRequest request)
{
    co_return co_await api_request(state, call.app, std::move(request));
}

}  // namespace

std::vector<shell::CommandSpec> commands()
{
    // The null pointer needs this type: from a bare nullptr the compiler could not deduce Request.
    constexpr Result<NoRequest> (*no_request)(const Json&) = nullptr;
    std::vector<shell::CommandSpec> list {
        token_command("store_auth_tokens", decode_store_auth_tokens_request, store_auth_tokens),
        token_command("get_auth_token", decode_get_auth_token_request, get_auth_token),
        token_command("get_stored_auth_tokens", no_request, get_stored_auth_tokens),
        token_command("refresh_auth_token", decode_get_auth_token_request, refresh_auth_token),
        token_command("start_auth_refresh_scheduler", decode_get_auth_token_request, start_auth_refresh_scheduler),
        token_command("clear_auth_tokens", no_request, clear_auth_tokens),
        token_command("native_api_request", decode_api_request, native_api_request),
    };
    // Taken by reference so that each spec can be moved into the list instead of copied.
    for (auto& spec : sign_in_server_commands())
        list.push_back(std::move(spec));
    return list;
}

}  // namespace pelmora::auth
