#include "api_request.hpp"

#include <cctype>

#include <fmt/format.h>

#include "api_origin.hpp"
#include "core/http/async.hpp"
#include "core/utf8.hpp"
#include "decode.hpp"
#include "errors.hpp"
#include "refresh.hpp"

namespace pelmora::auth {

namespace {

std::atomic<std::uint64_t> s_correlation_counter { 1 };

bool is_blank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Unicode white space as a UTF-8 text may hold it (ASCII, U+0085, U+00A0, U+1680, U+2000..U+200A,
// U+2028, U+2029, U+202F, U+205F, U+3000).
bool is_unicode_blank(std::string_view text)
{
    static constexpr std::string_view wide[] = { "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\xA8", "\xE2\x80\xA9",
        "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80" };
    while (!text.empty()) {
        unsigned char c = text.front();
        if (c == ' ' || (c >= 0x09 && c <= 0x0D)) {
            text.remove_prefix(1);
            continue;
        }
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
        if (!matched)
            return false;
    }
    return true;
}

bool is_header_value(std::string_view value)
{
    return std::all_of(value.begin(), value.end(), [](unsigned char c) { return c == '\t' || (c >= 0x20 && c != 0x7F); });
}

}  // namespace

Result<ApiRequest> decode_api_request(const Json& value)
{
    if (auto object = expect_object(value, kApiRequestType); !object)
        return fail(object.error());
    ApiRequest request;
    auto base = read_optional_string(value, "apiBaseUrl");
    if (!base)
        return fail(base.error());
    auto endpoint = read_string(value, "endpoint");
    if (!endpoint)
        return fail(endpoint.error());
    auto method = read_string(value, "method");
    if (!method)
        return fail(method.error());
    auto requires_auth = read_optional_bool(value, "requiresAuth");
    if (!requires_auth)
        return fail(requires_auth.error());
    request.api_base_url = std::move(*base);
    request.endpoint = std::move(*endpoint);
    request.method = std::move(*method);
    request.requires_auth = requires_auth->value_or(false);
    if (auto body = value.find("body"); body != value.end() && !body->is_null())
        request.body = *body;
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
    if (!candidate && stored)
        candidate = stored->api_base_url;
    if (!candidate || is_unicode_blank(*candidate))
        return fail(std::string(kApiBaseUrlMissing));
    return *candidate;
}

std::string next_correlation_id(Clock& clock)
{
    return fmt::format("native-{}-{}", clock.now_ms(), s_correlation_counter.fetch_add(1));
}

http::Request build_api_request(std::string method, std::string url)
{
    http::Request request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.connect_timeout = kApiConnectTimeout;
    return request;
}

void apply_correlation_header(http::Request& request, std::string id)
{
    request.headers.emplace_back("X-Correlation-ID", std::move(id));
}

void apply_app_headers(http::Request& request, shell::AppHandle& app)
{
    const auto& version = app.context().package.version;
    if (is_header_value(version))
        request.headers.emplace_back("X-App-Version", version);
    request.headers.emplace_back("X-App-Platform", std::string(kAppPlatform));
}

void apply_bearer_header(http::Request& request, std::string_view access_token)
{
    request.headers.emplace_back("Authorization", fmt::format("Bearer {}", access_token));
}

void set_json_body(http::Request& request, const Json& body)
{
    request.body = body.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (!http::find_header(request.headers, "Content-Type"))
        request.headers.emplace_back("Content-Type", "application/json");
}

Json answer_from_body(std::string_view body)
{
    if (is_blank(body))
        return Json::object();
    auto parsed = Json::parse(body, nullptr, false);
    if (!parsed.is_discarded())
        return parsed;
    return Json { { "message", utf8_lossy(body) } };
}

bool is_method_token(std::string_view method)
{
    static constexpr std::string_view extra = "!#$%&'*+-.^_`|~";
    return !method.empty() && std::all_of(method.begin(), method.end(), [](unsigned char c) {
        return std::isalnum(c) || extra.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

asio::awaitable<Result<Json>> api_request(AuthState& state, shell::AppHandle& app, ApiRequest request)
{
    auto snapshot = snapshot_auth_tokens(state);
    if (!snapshot)
        co_return fail(snapshot.error());
    auto base = resolve_api_base_url(request.api_base_url, *snapshot);
    if (!base)
        co_return fail(base.error());
    const auto url = join_api_url(*base, request.endpoint);
    if (!is_method_token(request.method))
        co_return fail(fmt::format(fmt::runtime(kInvalidMethod), kInvalidMethodCause));

    auto call = build_api_request(request.method, url);
    call.headers.emplace_back("Accept", "application/json");
    apply_correlation_header(call, next_correlation_id(clock_of(app)));
    apply_app_headers(call, app);
    if (request.requires_auth) {
        // The page names the base URL; the token goes nowhere but to our own backend.
        if (auto allowed = check_credential_target(app, url); !allowed)
            co_return fail(allowed.error());
        auto record = co_await valid_access_token(state, app, *base);
        if (!record)
            co_return fail(record.error());
        apply_bearer_header(call, record->token);
    }
    if (request.body)
        set_json_body(call, *request.body);

    auto response = co_await http::async_perform(app.runtime().blocking_pool(), std::move(call));
    if (!response)
        co_return fail(fmt::format(fmt::runtime(kApiRequestFailed), response.error().message));
    const auto text = utf8_lossy(response->body);
    if (response->status < 200 || response->status > 299)
        co_return fail(fmt::format(fmt::runtime(kApiError), response->status, text));
    co_return answer_from_body(text);
}

}  // namespace pelmora::auth
