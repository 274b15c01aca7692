/*
 * Answers the browser redirects that end a Google or Apple sign-in on a loopback server. Each
 * start call binds one attempt's secret, the state or the nonce, and an event sink into a handler,
 * which passes its requests to the provider's serve function. That function checks the secret
 * before it emits, and says through `ends_server` whether the attempt is over. The serve and parse
 * functions keep no state of their own; the server slots are what calls share, and the mutex
 * guards them.
 */
#include "sign_in_servers.hpp"

#include <openssl/crypto.h>

#include "core/http/url.hpp"
#include "core/utf8.hpp"
#include "sign_in_pages.hpp"
#include "token_claims.hpp"

namespace pelmora::auth {
namespace {

constexpr unsigned kOk = 200;
constexpr unsigned kBadRequest = 400;
constexpr unsigned kNotFound = 404;

// Leaves the server running; a caller that ends the attempt sets `ends_server` on the reply
// afterwards.
LoopbackReply html(const std::string& page, unsigned status = kOk) { return LoopbackReply { status, "text/html", page, false }; }

// Attempt secrets are compared in constant time, so that the answer's timing tells nothing about
// how much of a guess was right.
bool same_secret(std::string_view a, std::string_view b) { return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0; }

// A value that is no object, a missing key and a member of another type all give nullopt, so
// callers can pass a failed parse straight in.
std::optional<std::string> string_member(const Json& object, const char* key)
{
    if (!object.is_object())
        return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

// Apple's values are read as the backend sends them: "+" stays "+".
std::string decoded_text(std::string_view value)
{
    auto text = http::percent_decode(value);
    return is_utf8(text) ? text : std::string();
}

// The text between `marker` and the next double quote.
Json text_after(std::string_view text, std::string_view marker)
{
    auto start = text.find(marker);
    if (start == std::string_view::npos)
        return nullptr;
    // Skips the marker, so that in `"firstName":"Ada"` the search for the closing quote starts at
    // `A` and yields `Ada`.
    start += marker.size();
    auto end = text.find('"', start);
    if (end == std::string_view::npos)
        return nullptr;
    return std::string(text.substr(start, end - start));
}

}  // namespace

LoopbackReply serve_google_sign_in(const LoopbackRequest& request, std::string_view state, const EventSink& emit)
{
    if (request.method != "POST" || request.path != "/callback")
        return html(google_sign_in_page());
    // With exceptions off, malformed JSON becomes a discarded value in which no state is found, so
    // it ends in the same 400 as a wrong state.
    auto body = Json::parse(request.body, nullptr, false);
    auto sent_state = string_member(body, "state");
    if (!sent_state || !same_secret(*sent_state, state))
        return LoopbackReply { kBadRequest };
    if (auto token = string_member(body, "token"))
        emit(string_member(body, "type") == "code" ? kGoogleCodeEvent : kGoogleTokenEvent, Json(std::move(*token)));
    return LoopbackReply { kOk, "", "", true };
}

AppleRedirect parse_apple_redirect(std::string_view query)
{
    AppleRedirect redirect;
    // The last piece has no "&" after it, so the piece is handled before the end is tested. For
    // `a=1&` the second round sees an empty piece, skips it and stops.
    while (true) {
        auto end = query.find('&');
        auto piece = query.substr(0, end);
        if (auto equals = piece.find('='); equals != std::string_view::npos) {
            auto name = piece.substr(0, equals);
            if (name == "id_token")
                redirect.id_token = decoded_text(piece.substr(equals + 1));
            else if (name == "user")
                redirect.user = decoded_text(piece.substr(equals + 1));
        }
        if (end == std::string_view::npos)
            break;
        query.remove_prefix(end + 1);
    }
    return redirect;
}

Json apple_user_names(const std::optional<std::string>& user)
{
    Json first = nullptr;
    Json last = nullptr;
    if (user) {
        // Apple sends JSON; a search in the text would cut a name at an escaped quote.
        auto parsed = Json::parse(*user, nullptr, false);
        if (!parsed.is_discarded()) {
            // Indexing is done only on an object that has the key; anything else gives a null
            // `name`, and both names stay null.
            auto name = parsed.is_object() && parsed.contains("name") ? parsed["name"] : Json();
            if (auto text = string_member(name, "firstName"))
                first = *text;
            if (auto text = string_member(name, "lastName"))
                last = *text;
        } else {
            first = text_after(*user, R"("firstName":")");
            last = text_after(*user, R"("lastName":")");
        }
    }
    return Json { { "firstName", first }, { "lastName", last } };
}

LoopbackReply serve_apple_sign_in(const LoopbackRequest& request, std::string_view nonce, const EventSink& emit)
{
    auto target = request.path + (request.query ? "?" + *request.query : "");
    if (target.find("favicon") != std::string::npos || request.method != "GET" || request.path != "/" || !request.query)
        return LoopbackReply { kNotFound };
    auto redirect = parse_apple_redirect(*request.query);
    // A missing token is answered with 200, while an empty one counts as present and fails the
    // nonce check below.
    if (!redirect.id_token)
        return html(apple_failure_page());
    // The identity token must be the one that this attempt asked for; one that a page replays
    // into the browser carries another nonce.
    auto claimed = string_member(token_claims(*redirect.id_token), "nonce");
    if (!claimed || !same_secret(*claimed, nonce))
        return html(apple_failure_page(), kBadRequest);
    emit(kAppleTokenEvent, Json { { "id_token", *redirect.id_token }, { "user", { { "name", apple_user_names(redirect.user) } } } });
    LoopbackReply reply = html(apple_success_page());
    reply.ends_server = true;
    return reply;
}

Result<std::uint16_t> SignInServers::start_google(std::string state, EventSink emit)
{
    // An empty state would equal an empty one sent by any page. The refusal comes before
    // `restart`, so a running server is left alone.
    if (state.empty())
        return fail(std::string(kEmptyState));
    return restart(
        m_google, [state = std::move(state), emit = std::move(emit)](const LoopbackRequest& request) { return serve_google_sign_in(request, state, emit); });
}

Result<std::uint16_t> SignInServers::start_apple(std::string nonce, EventSink emit)
{
    if (nonce.empty())
        return fail(std::string(kEmptyNonce));
    return restart(
        m_apple, [nonce = std::move(nonce), emit = std::move(emit)](const LoopbackRequest& request) { return serve_apple_sign_in(request, nonce, emit); });
}

// The mutex is held until the new server has bound, so two starts cannot interleave on a slot. If
// the start fails, the slot stays empty. Resetting the slot joins the old server's thread, so a
// sink must not restart its own provider from within its call.
Result<std::uint16_t> SignInServers::restart(std::unique_ptr<LoopbackServer>& slot, LoopbackServer::Handler handler)
{
    std::lock_guard lock(m_mutex);
    // The previous attempt is over before the new one begins: its server can no longer emit.
    slot.reset();
    auto server = TRY(LoopbackServer::start(std::move(handler), m_limits));
    auto port = server->port();
    slot = std::move(server);
    return port;
}

}  // namespace pelmora::auth
