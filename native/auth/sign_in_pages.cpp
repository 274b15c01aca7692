/*
 * Builds the HTML pages that the browser shows during sign-in. All of them go through one template
 * that puts style, logo, body and script into a single document, so nothing else has to be loaded.
 * The Google page is active: its script takes the result out of its own URL, posts it to
 * "/callback" and switches between three panels. The Apple pages are fixed results that only try
 * to close themselves.
 */
#include "sign_in_pages.hpp"

#include <fmt/format.h>

namespace pelmora::auth {
namespace {

// A card in the middle of the screen with the brand mark, in the light or the dark scheme that
// the system prefers.
constexpr const char* kStyle = R"(
:root { color-scheme: light dark; --bg: #ffffff; --card: #ffffff; --fg: #111114; --muted: #5b5b66; --border: #e6e6ea; --accent: #FE5907; --error: #ef4444; }
@media (prefers-color-scheme: dark) { :root { --bg: #0e0e11; --card: #17171c; --fg: #f4f4f6; --muted: #a1a1ad; --border: #2a2a33; } }
* { box-sizing: border-box; }
html, body { height: 100%; margin: 0; }
body { display: flex; align-items: center; justify-content: center; padding: 24px; background: var(--bg); color: var(--fg);
  font-family: system-ui, -apple-system, "Segoe UI", Roboto, "Helvetica Neue", Arial, sans-serif; }
.card { width: 100%; max-width: 400px; padding: 40px 32px; border: 1px solid var(--border); border-radius: 16px; background: var(--card);
  box-shadow: 0 10px 30px rgba(0, 0, 0, 0.08); text-align: center; }
.logo, .status { display: block; }
.logo { width: 72px; height: 72px; margin: 0 auto 24px; color: var(--fg); }
.status { width: 48px; height: 48px; margin: 0 auto 16px; }
.spinner { border: 4px solid var(--border); border-top-color: var(--accent); border-radius: 50%; animation: spin 0.9s linear infinite; }
@keyframes spin { to { transform: rotate(360deg); } }
h1 { margin: 0 0 8px; font-size: 22px; font-weight: 600; }
p { margin: 0; color: var(--muted); font-size: 15px; line-height: 1.5; }
[hidden] { display: none !important; }
)";

// Strokes in currentColor follow the text colour set by the logo class, so they stay visible in
// both schemes; the orange parts are the same in each.
constexpr const char* kLogo = R"(<svg class="logo" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512" aria-hidden="true">
<circle cx="352" cy="214" r="13" fill="currentColor"/>
<g fill="#FE5907"><circle cx="52" cy="236" r="13"/><circle cx="84" cy="290" r="13"/><circle cx="52" cy="344" r="13"/><circle cx="84" cy="398" r="13"/></g>
<g fill="none" stroke="#FE5907" stroke-width="26" stroke-linecap="round"><path d="M96 236H196"/><path d="M128 290H184"/><path d="M96 344H180"/><path d="M128 398H184"/></g>
<path d="M230 456C214 360 222 262 270 196C280 182 290 168 296 156L304 76L340 138C376 168 414 226 440 286C456 322 450 360 418 366C396 370 376 358 356 344C330 326 306 328 300 354C294 386 304 422 322 456" fill="none" stroke="currentColor" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)";

constexpr const char* kCheck
    = R"(<svg class="status" viewBox="0 0 48 48" aria-hidden="true"><circle cx="24" cy="24" r="22" fill="none" stroke="#FE5907" stroke-width="4"/><path d="M14 25l7 7 13-15" fill="none" stroke="#FE5907" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/></svg>)";

constexpr const char* kCross
    = R"(<svg class="status" viewBox="0 0 48 48" aria-hidden="true"><circle cx="24" cy="24" r="22" fill="none" stroke="#ef4444" stroke-width="4"/><path d="M16 16l16 16M32 16L16 32" fill="none" stroke="#ef4444" stroke-width="4" stroke-linecap="round"/></svg>)";

// Only the template is parsed for placeholders. The inserted style and script keep their single
// braces, while literal braces added to the template itself would have to be doubled. The
// arguments go in unescaped, so they must already be valid HTML, CSS or script.
std::string page(std::string_view body, std::string_view script)
{
    return fmt::format(R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{}</title>
<style>{}</style>
</head>
<body>
<main class="card">
{}
{}
</main>
<script>{}</script>
</body>
</html>
)",
        kPageTitle, kStyle, kLogo, body, script);
}

// The close is an attempt after two seconds: browsers may ignore it for a tab that no script
// opened, which is why the text has to stand by itself.
std::string result_page(const char* icon, const char* heading, const char* text)
{
    return page(fmt::format("{}<h1>{}</h1><p>{}</p>", icon, heading, text), "setTimeout(() => window.close(), 2000);");
}

}  // namespace

// A code in the query wins over an id_token in the fragment. The browser never sends the fragment
// to a server, so only this script can pass it on. For example "?code=a&state=s" posts token a,
// type code and state s, while "#id_token=t&state=s" posts type id_token. With neither, the
// failure panel shows and nothing is sent. The script is itself a format string, hence its doubled
// braces, and its messages stand in single quotes, so they must not contain an apostrophe.
const std::string& google_sign_in_page()
{
    // The state travels back with the code, so that the server can tell this attempt's result
    // from one that another page makes the browser send.
    static const std::string text = page(fmt::format(R"(<div id="waiting"><div class="status spinner"></div><h1>{0}</h1><p>{1}</p></div>
<div id="success" hidden>{2}<h1>{3}</h1><p>{4}</p></div>
<div id="failure" hidden>{5}<h1>{6}</h1><p id="failure-message">{7}</p></div>)",
                                             kAuthenticating, kPleaseWait, kCheck, kLoginSuccessful, kCloseThisTab, kCross, kLoginFailed, kSomethingWentWrong),
        fmt::format(R"(
const show = (id) => {{ for (const part of ['waiting', 'success', 'failure']) document.getElementById(part).hidden = part !== id; }};
const fail = (message) => {{ document.getElementById('failure-message').textContent = message; show('failure'); }};
const query = new URLSearchParams(window.location.search);
const fragment = new URLSearchParams(window.location.hash.slice(1));
const code = query.get('code');
const token = code ?? fragment.get('id_token');
const state = (code ? query.get('state') : fragment.get('state')) ?? '';
if (!token) {{
  fail('{0}');
}} else {{
  fetch('/callback', {{ method: 'POST', headers: {{ 'Content-Type': 'application/json' }}, body: JSON.stringify({{ token, type: code ? 'code' : 'id_token', state }}) }})
    .then((response) => {{
      if (!response.ok) return fail('{1}');
      show('success');
      setTimeout(() => window.close(), 2000);
    }}, () => fail('{1}'));
}}
)",
            kNoTokenInUrl, kErrorSendingToken));
    // Built once, on the first call, and the reference stays valid until the program ends.
    return text;
}

// Has no script that reads the URL, so it may be served only once the result is known.
const std::string& apple_success_page()
{
    static const std::string text = result_page(kCheck, kLoginSuccessful, kCloseThisTab);
    return text;
}

// The text blames a missing identity token, so it does not fit other kinds of failure.
const std::string& apple_failure_page()
{
    static const std::string text = result_page(kCross, kLoginFailed, kNoIdentityToken);
    return text;
}

}  // namespace pelmora::auth
