/*
 * Carries the page's calls to the backend and turns the replies into JSON or an error text. A
 * decoded ApiRequest gets its base URL from the request or the stored sign-in, becomes a
 * BackendRequest, and passes through send_to_backend, which checks the origin before it obtains a
 * token and then runs the exchange on the blocking pool. The correlation counter is the only
 * mutable state held here, and it is atomic so that concurrent calls can share it.
 */
#include "api_request.hpp"

#include <cctype>

#include <fmt/format.h>

#include "api_origin.hpp"
#include "core/http/async.hpp"
#include "core/utf8.hpp"
#include "core/json_decode.hpp"
#include "errors.hpp"
#include "refresh.hpp"

namespace pelmora::auth {

namespace {

std::atomic<std::uint64_t> s_correlation_counter { 1 };

bool is_blank(std::string_view text)
{
    // The lambda takes unsigned char because std::isspace is undefined for negative values, which
    // non-ASCII bytes may have as plain char.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Unicode white space as a UTF-8 text may hold it (ASCII, U+0085, U+00A0, U+1680, U+2000..U+200A,
// U+2028, U+2029, U+202F, U+205F, U+3000).
bool is_unicode_blank(std::string_view text)
{
    static constexpr std::string_view wide[]
        = { "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80" };
    while (!text.empty()) {
        unsigned char c = text.front();
        if (c == ' ' || (c >= 0x09 && c <= 0x0D)) {
            text.remove_prefix(1);
            continue;
        }
        // U+2000 to U+200A are encoded as E2 80 80 to E2 80 8A, so one range test on the third
        // byte covers them; the table holds the remaining multi-byte blanks.
        if (text.size() >= 3 && text[0] == '\xE2' && text[1] == '\x80' && static_cast<unsigned char>(text[2]) >= 0x80
            && static_cast<unsigned char>(text[2]) <= 0x8A) {
            text.remove_prefix(3);
            continue;
        }
        bool matched = false;
        for (auto space : wide) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                matched = true;
                break;
            }
        }
        // The first character that is no blank decides. Empty text skips the loop and counts as
        // blank.
        if (!matched)
            return false;
    }
    return true;
}

}  // namespace

Result<ApiRequest> decode_api_request(const Json& value)
{
    namespace jd = json_decode;
    TRY(jd::expect_object(value, kApiRequestType));
    ApiRequest request;
    request.api_base_url = TRY(jd::optional_field<std::string>(value, "apiBaseUrl"));
    request.endpoint = TRY(jd::field<std::string>(value, "endpoint"));
    request.method = TRY(jd::field<std::string>(value, "method"));
    // An absent flag means false, so a request goes out without a token unless it asks for one.
    request.requires_auth = TRY(jd::optional_field<bool>(value, "requiresAuth")).value_or(false);
    request.body = TRY(jd::optional_field<Json>(value, "body"));
    request.idempotency_key = TRY(jd::optional_field<std::string>(value, "idempotencyKey"));
    return request;
}

std::string join_api_url(std::string_view base, std::string_view endpoint)
{
    while (base.ends_with('/'))
        base.remove_suffix(1);
    while (endpoint.starts_with('/'))
        endpoint.remove_prefix(1);
    return fmt::format("{}/{}", base, endpoint);
}

Result<std::string> resolve_api_base_url(const std::optional<std::string>& given, const std::optional<AuthTokenData>& stored)
{
    std::optional<std::string> candidate = given;
    // Only an absent base falls back to the stored record. One given as "" stays the candidate and
    // fails the blank test below.
    if (!candidate && stored)
        candidate = stored->api_base_url;
    if (!candidate || is_unicode_blank(*candidate))
        return fail(std::string(kApiBaseUrlMissing));
    return *candidate;
}

// fetch_add answers the value before the increment, so the first id ends in "-1", and two ids made
// in the same millisecond still differ.
std::string next_correlation_id(shell::Clock& clock) { return fmt::format("native-{}-{}", clock.now_ms(), s_correlation_counter.fetch_add(1)); }

Json answer_from_body(std::string_view body)
{
    if (is_blank(body))
        return Json::object();
    // With exceptions turned off, a parse failure comes back as a discarded value: the body "ok"
    // becomes {"message": "ok"}. A body of "null" is valid JSON and is answered as null.
    auto parsed = Json::parse(body, nullptr, false);
    if (!parsed.is_discarded())
        return parsed;
    return Json { { "message", utf8_lossy(body) } };
}

bool is_method_token(std::string_view method)
{
    static constexpr std::string_view extra = "!#$%&'*+-.^_`|~";
    // The empty text needs its own test, since all_of answers true for it.
    return !method.empty() && std::all_of(method.begin(), method.end(), [](unsigned char c) {
        return std::isalnum(c) || extra.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

// The result has two layers: the outer one fails when the origin or the sign-in is refused, the
// inner one holds the response or the client's error. A status such as 404 is a response here, and
// the caller has to judge it.
asio::awaitable<Result<BackendOutcome>> send_to_backend(AuthState& state, shell::AppHandle& app, BackendRequest request)
{
    std::optional<std::string> bearer;
    if (request.credentials != Credentials::None) {
        // The page and the backend name URLs; credentials go nowhere but to our own backend.
        CO_TRY(check_credential_target(app, request.url));
        if (request.credentials == Credentials::Bearer) {
            // Runs only after the origin check has passed, so a refused URL prompts no token
            // lookup or refresh.
            auto record = co_await valid_access_token(state, app, request.api_base_url);
            auto valid = CO_TRY(std::move(record));
            bearer = fmt::format("Bearer {}", valid.token);
        }
    }

    // The request is moved from field by field below, so request.url and request.method must not
    // be read after this block; the origin check above needs the URL intact.
    http::Request call;
    call.method = std::move(request.method);
    call.url = std::move(request.url);
    call.connect_timeout = request.connect_timeout;
    call.timeout = request.timeout;
    call.idle_timeout = request.idle_timeout;
    call.session = std::move(request.session);
    call.on_body = std::move(request.on_body);
    call.form = std::move(request.form);
    if (bearer && request.bearer_first)
        call.headers.emplace_back("Authorization", *bearer);
    if (request.accept_json)
        call.headers.emplace_back("Accept", "application/json");
    call.headers.emplace_back("X-Correlation-ID", next_correlation_id(shell::clock_of(app)));
    const auto& version = app.context().package.version;
    // A version that cannot form a header value is left out, and the call still goes ahead without
    // it.
    if (http::is_header_value(version))
        call.headers.emplace_back("X-App-Version", version);
    call.headers.emplace_back("X-App-Platform", std::string(kAppPlatform));
    if (bearer && !request.bearer_first)
        call.headers.emplace_back("Authorization", *bearer);
    // The client refuses a key that would not make a valid header line, before anything is sent.
    if (request.idempotency_key)
        call.headers.emplace_back("Idempotency-Key", *request.idempotency_key);
    if (request.json_body) {
        // The replace handler substitutes invalid UTF-8 in strings; the default handler would
        // throw from dump.
        call.body = request.json_body->dump(-1, ' ', false, Json::error_handler_t::replace);
        call.headers.emplace_back("Content-Type", "application/json");
    }
    auto outcome = co_await http::async_perform(app.runtime().blocking_pool(), std::move(call));
    co_return outcome;
}

asio::awaitable<Result<Json>> api_request(AuthState& state, shell::AppHandle& app, ApiRequest request)
{
    // The snapshot is taken even for calls without a token, because the base URL may come from the
    // stored record.
    auto snapshot = CO_TRY(snapshot_auth_tokens(state));
    auto base = CO_TRY(resolve_api_base_url(request.api_base_url, snapshot));
    // Checked before the request is built, so a method that is empty or contains a blank fails
    // with its own text and nothing is sent.
    if (!is_method_token(request.method))
        co_return fail(fmt::format(fmt::runtime(kInvalidMethod), kInvalidMethodCause));

    BackendRequest call;
    call.method = std::move(request.method);
    call.url = join_api_url(base, request.endpoint);
    call.credentials = request.requires_auth ? Credentials::Bearer : Credentials::None;
    // The same base serves the call and a possible token refresh.
    call.api_base_url = base;
    call.json_body = std::move(request.body);
    call.idempotency_key = std::move(request.idempotency_key);
    auto sent = co_await send_to_backend(state, app, std::move(call));
    // Unwraps the outer layer, ending the call on a refusal; the inner layer is examined next.
    auto response = CO_TRY(std::move(sent));
    if (!response) {
        if (response.error().kind == http::ErrorKind::Setup)
            co_return fail(fmt::format(fmt::runtime(kApiClient), response.error().message));
        co_return fail(fmt::format(fmt::runtime(kApiRequestFailed), response.error().message));
    }
    const auto text = utf8_lossy(response->body);
    // Anything outside 200 to 299 is an error that carries the status and the body text, so a 304
    // fails, while a 204 with an empty body answers {}.
    if (response->status < 200 || response->status > 299)
        co_return fail(fmt::format(fmt::runtime(kApiError), response->status, text));
    co_return answer_from_body(text);
}

}  // namespace pelmora::auth
