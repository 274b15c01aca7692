/*
 * Carries out HTTP requests for the page in separate steps that share one Exchanges object. fetch
 * validates the arguments and parks a request under an id; fetch_send claims that id, performs the
 * request and parks the body under a second id, which fetch_read_body or fetch_cancel_body then
 * uses up. fetch_cancel only raises a flag that the send observes. The maps and the id counter are
 * touched under the mutex, which is not held while the network is in use.
 */
#include "commands.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include <fmt/format.h>

#include "error.hpp"
#include "core/base64.hpp"
#include "core/http/status.hpp"
#include "core/utf8.hpp"
#include "shell/scope_url.hpp"

namespace pelmora::plugins::http {
namespace client = pelmora::http;
namespace {

// Upper case only: fetch converts the page's spelling before it searches here.
constexpr std::array<std::string_view, 7> kMethods { "GET", "HEAD", "POST", "PUT", "DELETE", "PATCH", "OPTIONS" };

// Header names must be HTTP tokens, so an empty name, a space or a colon is refused. The unsigned
// char parameter matters, as isalnum is undefined for negative values.
bool is_token(std::string_view text)
{
    static constexpr std::string_view extra = "!#$%&'*+-.^_`|~";
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || extra.find(static_cast<char>(c)) != std::string_view::npos; });
}

constexpr std::string_view kHeaderType = "a [name, value] pair";

Result<client::Headers::value_type> decode_header(const Json& value)
{
    if (!value.is_array())
        return fail(json_decode::invalid_type(value, kHeaderType));
    // Checked before the strings are decoded, so that texts[0] and texts[1] below exist and no
    // third element is silently dropped.
    if (value.size() != 2)
        return fail(json_decode::invalid_length(value.size(), kHeaderType));
    auto texts = TRY(json_decode::to<std::vector<std::string>>(value));
    return client::Headers::value_type { std::move(texts[0]), std::move(texts[1]) };
}

Result<client::Headers> decode_headers(shell::Call& call)
{
    auto decoded = TRY(call.args.optional_record("headers", json_decode::list_of(decode_header)));
    // Missing headers count as an empty set.
    auto headers = std::move(decoded).value_or(client::Headers {});
    for (const auto& [name, value] : headers) {
        // A line break in a header would let the page write further headers or a second request.
        if (!is_token(name) || value.find_first_of("\r\n") != std::string::npos)
            return fail(fmt::format(fmt::runtime(kInvalidHeader), clipped(name)));
    }
    return headers;
}

// Sends nothing: it answers an id once the method, scope and body have passed, and a failure
// leaves no entry behind.
Result<Json> fetch(shell::Call& call, Exchanges& exchanges)
{
    auto method = TRY(call.args.required<std::string>("method"));
    auto url = TRY(call.args.required<std::string>("url"));
    auto headers = TRY(decode_headers(call));
    auto data = TRY(call.args.optional<std::string>("data"));
    auto connect_timeout = TRY(call.args.optional<std::uint32_t>("connectTimeout"));
    auto max_redirections = TRY(call.args.optional<std::uint32_t>("maxRedirections"));

    std::string upper = method;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // "post" is accepted as POST, while the error quotes the method as the page wrote it.
    if (std::find(kMethods.begin(), kMethods.end(), upper) == kMethods.end())
        return fail(fmt::format(fmt::runtime(kUnsupportedMethod), clipped(method)));
    // This covers the first URL only; fetch_send checks the redirect targets.
    if (!shell::UrlScope::from_access(call.access).allows(url))
        return fail(fmt::format(fmt::runtime(kUrlNotAllowed), clipped(url)));

    // Shared, because fetch_send keeps using the request while the map holds it for fetch_cancel.
    auto pending = std::make_shared<Pending>();
    auto& request = pending->request;
    request.method = upper;
    request.url = url;
    request.headers = std::move(headers);
    if (data) {
        auto body = from_base64(*data);
        if (!body)
            return fail(call.args.invalid("data", body.error()));
        request.body = std::move(*body);
    }
    if (connect_timeout)
        request.connect_timeout = std::chrono::milliseconds(*connect_timeout);
    // 0 turns following off, so the page receives the 302 itself. When the argument is absent, the
    // client's defaults stay.
    if (max_redirections) {
        request.follow_redirects = *max_redirections > 0;
        request.max_redirects = static_cast<int>(*max_redirections);
    }
    std::lock_guard lock(exchanges.mutex);
    // Requests and bodies draw their ids from the same counter.
    auto rid = exchanges.next++;
    exchanges.requests.emplace(rid, std::move(pending));
    return rid;
}

// The shared pointer is taken by value so that the coroutine frame keeps the exchanges alive
// across the suspension. `call` is a reference and must outlive the coroutine.
asio::awaitable<Result<Json>> fetch_send(shell::Call& call, std::shared_ptr<Exchanges> exchanges)
{
    auto rid = CO_TRY(call.args.required<std::uint32_t>("rid"));
    std::shared_ptr<Pending> pending;
    {
        std::lock_guard lock(exchanges->mutex);
        auto it = exchanges->requests.find(rid);
        // Testing and setting `sent` under one lock lets a single caller win; a second send of the
        // id is told that it is unknown. The entry itself stays, so that fetch_cancel can still
        // find it.
        if (it != exchanges->requests.end() && !it->second->sent) {
            pending = it->second;
            pending->sent = true;
        }
    }
    if (!pending)
        co_return fail(fmt::format(fmt::runtime(kUnknownRequest), rid));

    const auto forget = [&] {
        std::lock_guard lock(exchanges->mutex);
        exchanges->requests.erase(rid);
    };
    auto scope = shell::UrlScope::from_access(call.access);
    std::string refused;
    auto request = pending->request;
    // Gives the client the flag that fetch_cancel sets.
    request.cancel = pending->cancel;
    // Keeps the URL it turned down, since after a redirect that is not the one the page asked for.
    // The captured locals live in the coroutine frame, which outlasts the awaited call.
    request.url_allowed = [&](std::string_view url) {
        if (scope.allows(url))
            return true;
        refused = url;
        return false;
    };
    // Covers a cancel that came between fetch and fetch_send: the request never reaches the
    // network.
    if (pending->cancel->load()) {
        forget();
        co_return fail(std::string(kCancelled));
    }
    auto response = co_await call.app.runtime().blocking([&] { return client::perform(request); });
    // Done before the outcome is examined, so success, failure and cancellation alike release the
    // id.
    forget();
    if (!response) {
        switch (response.error().kind) {
        case client::ErrorKind::Cancelled:
            co_return fail(std::string(kCancelled));
        case client::ErrorKind::Refused:
            co_return fail(fmt::format(fmt::runtime(kUrlNotAllowed), clipped(refused)));
        default:
            co_return fail(response.error().message);
        }
    }
    // An array of pairs keeps repeated names such as Set-Cookie, which an object would merge.
    // Header bytes need not be valid UTF-8, but JSON text must be.
    Json headers = Json::array();
    for (const auto& [name, value] : response->headers)
        headers.push_back(Json::array({ utf8_lossy(name), utf8_lossy(value) }));
    std::uint32_t body_id = 0;
    {
        std::lock_guard lock(exchanges->mutex);
        body_id = exchanges->next++;
        exchanges->bodies.emplace(body_id, std::move(response->body));
    }
    co_return Json { { "status", response->status }, { "statusText", client::reason_phrase(response->status) }, { "url", utf8_lossy(response->url) },
        { "headers", std::move(headers) }, { "rid", body_id } };
}

// Leaves the entry in place for fetch_send to remove, and answers null for an unknown id too.
Result<Json> fetch_cancel(shell::Call& call, Exchanges& exchanges)
{
    auto rid = TRY(call.args.required<std::uint32_t>("rid"));
    std::lock_guard lock(exchanges.mutex);
    // A request that has already finished has nothing left to cancel.
    if (auto it = exchanges.requests.find(rid); it != exchanges.requests.end())
        it->second->cancel->store(true);
    return nullptr;
}

Result<Json> fetch_read_body(shell::Call& call, Exchanges& exchanges)
{
    auto rid = TRY(call.args.required<std::uint32_t>("rid"));
    std::string body;
    {
        std::lock_guard lock(exchanges.mutex);
        auto it = exchanges.bodies.find(rid);
        if (it == exchanges.bodies.end())
            return fail(fmt::format(fmt::runtime(kUnknownResponse), rid));
        // Taking the body out makes it readable once; a second read fails as unknown. Encoding
        // waits until the lock is released, so a large body does not hold up other commands.
        body = std::move(it->second);
        exchanges.bodies.erase(it);
    }
    return to_base64(body);
}

Result<Json> fetch_cancel_body(shell::Call& call, Exchanges& exchanges)
{
    auto rid = TRY(call.args.required<std::uint32_t>("rid"));
    std::lock_guard lock(exchanges.mutex);
    // Erasing an unknown id does nothing, so discarding a body twice still succeeds.
    exchanges.bodies.erase(rid);
    return nullptr;
}

}  // namespace

std::vector<shell::CommandSpec> commands(std::shared_ptr<Exchanges> exchanges)
{
    // Each handler holds its own shared pointer, so the exchanges live as long as any command
    // does. fetch_send needs a separate lambda because it returns an awaitable and takes the
    // pointer itself.
    auto bind = [exchanges](Result<Json> (*body)(shell::Call&, Exchanges&)) { return [exchanges, body](shell::Call& call) { return body(call, *exchanges); }; };
    return {
        { "fetch", shell::Runs::Blocking, bind(fetch) },
        { "fetch_send", shell::Runs::Task, shell::TaskHandler([exchanges](shell::Call& call) { return fetch_send(call, exchanges); }) },
        { "fetch_cancel", shell::Runs::Inline, bind(fetch_cancel) },
        { "fetch_read_body", shell::Runs::Blocking, bind(fetch_read_body) },
        { "fetch_cancel_body", shell::Runs::Inline, bind(fetch_cancel_body) },
    };
}

}  // namespace pelmora::plugins::http
