/*
 * Holds both ends of the message bridge between the page and the native commands. The injected
 * script sends each call as JSON text with the token; parse_bridge_text checks size and nesting
 * before parsing, and parse_bridge_message turns the result into a BridgeCall. The answer returns
 * through bridge_reply, whose `ok` field decides whether the page's promise resolves or rejects.
 * Callbacks go the other way: the page hands out a numeric id, and callback_script builds the code
 * that runs it. The limits and their messages are written into the script from the same constants
 * that the native checks use.
 */
#include "bridge.hpp"

#include <fmt/format.h>

#include <random>

#include "core/json_decode.hpp"
#include "core/utf8.hpp"

namespace pelmora::shell {
namespace {

// Strings come out quoted and escaped, so the text serves both as JSON in a reply and as a literal
// in generated JavaScript.
std::string dump(const Json& value)
{
    // Invalid UTF-8 in a command's answer must not throw on the way back to the page.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Kept in one piece so that its contract with web/src/lib/native/core.ts can be read at once.
constexpr std::string_view kScript = R"JS((() => {
  if (window.top !== window || window.__PELMORA_IPC__) return;
  const token = @TOKEN@;
  const fileServerBase = @FILE_BASE@;
  const handler = window.webkit.messageHandlers.ipc;
  const post = handler.postMessage.bind(handler);
  const parse = JSON.parse;
  const callbacks = new Map();
  let nextCallback = 1;

  const stringify = JSON.stringify;
  const maxLength = @MAX_LENGTH@;
  const tooLarge = @TOO_LARGE@;
  const tooDeep = @TOO_DEEP@;

  const toBase64 = (bytes) => {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  };

  const invoke = (cmd, args = {}) => {
    let message;
    if (args instanceof ArrayBuffer || ArrayBuffer.isView(args)) {
      const bytes = args instanceof ArrayBuffer ? new Uint8Array(args)
        : new Uint8Array(args.buffer, args.byteOffset, args.byteLength);
      message = { cmd, args: toBase64(bytes), bytes: true, token };
    } else {
      message = { cmd, args: args === undefined ? {} : args, token };
    }
    // The message crosses as JSON text: WebKit's own copying of a deeply nested object can end
    // the web process, and the native side checks the text before it parses it.
    let text;
    try {
      text = stringify(message);
    } catch (error) {
      return Promise.reject(error instanceof RangeError ? tooDeep : String(error));
    }
    if (text.length > maxLength) return Promise.reject(tooLarge);
    return post(text).then((reply) => {
      const answer = parse(reply);
      if (answer.ok) return answer.value;
      throw answer.error;
    });
  };

  const transformCallback = (fn, once = false) => {
    const id = nextCallback++;
    callbacks.set(id, { fn, once });
    return id;
  };
  const unregisterCallback = (id) => { callbacks.delete(id); };
  const runCallback = (id, payload) => {
    const entry = callbacks.get(id);
    if (!entry) return;
    if (entry.once) callbacks.delete(id);
    entry.fn(payload);
  };

  const convertFileSrc = (path) =>
    fileServerBase + String(path).split('/').map(encodeURIComponent).join('/').replace(/^\/+/, '/');

  Object.defineProperty(window, '__PELMORA_IPC__', {
    value: Object.freeze({ invoke, transformCallback, unregisterCallback, runCallback, convertFileSrc, fileServerBase }),
    writable: false,
    configurable: false,
  });
})();
)JS";

// Replaces the first occurrence only. The placeholder must be present: with npos as position,
// std::string::replace throws std::out_of_range.
void replace(std::string& text, std::string_view placeholder, std::string_view value)
{
    auto at = text.find(placeholder);
    text.replace(at, placeholder.size(), value);
}

}  // namespace

Result<BridgeCall> parse_bridge_message(const Json& message, std::string_view token)
{
    if (!message.is_object())
        return fail(std::string(kMessageNotAnObject));
    auto cmd = message.find("cmd");
    if (cmd == message.end() || !cmd->is_string() || cmd->get_ref<const std::string&>().empty())
        return fail(std::string(kMessageWithoutCommand));

    BridgeCall call;
    call.command = cmd->get<std::string>();
    auto args = message.find("args");
    auto bytes = message.find("bytes");
    // Only a literal true selects the byte form; false or a number leaves `args` to be read as
    // ordinary JSON.
    if (bytes != message.end() && bytes->is_boolean() && bytes->get<bool>()) {
        if (args == message.end() || !args->is_string())
            return fail(std::string(kMessageBadBytes));
        call.bytes_base64 = args->get<std::string>();
    } else if (args != message.end() && !args->is_null()) {
        // Missing or null arguments leave the default value of BridgeCall in place.
        call.args = *args;
    }
    auto sent = message.find("token");
    // A wrong or missing token does not fail the parse; it is only recorded for the caller to act
    // on. An empty expected token matches nothing, not even an empty one that was sent.
    call.from_bridge_script = !token.empty() && sent != message.end() && sent->is_string() && sent->get_ref<const std::string&>() == token;
    return call;
}

Result<BridgeCall> parse_bridge_text(std::string_view text, std::string_view token)
{
    // The script compares text.length, which counts UTF-16 units, while this counts bytes. Text
    // outside ASCII can pass there and still be refused here: "é" is one unit but two bytes.
    if (text.size() > kMaxMessageBytes)
        return fail(std::string(kMessageTooLarge));
    // Nesting is counted outside strings, before the recursive parser ever sees the text.
    std::size_t depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (in_string) {
            // Skips the escaped character, so the quote in "a\"[" does not end the string and the
            // bracket is not counted. A backslash at the very end just ends the loop.
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '{' || c == '[') {
            // Depth equal to the limit is still accepted. Siblings do not add up: "[[1],[2]]"
            // reaches 2, not 3.
            if (++depth > kMaxMessageDepth)
                return fail(std::string(kMessageTooDeep));
        } else if ((c == '}' || c == ']') && depth > 0) {
            // The depth is unsigned, so a stray closing bracket must not take it below 0, where it
            // would wrap to a huge value. Whether brackets pair up is left to the parser.
            --depth;
        }
    }
    auto message = json_decode::parse(text);
    if (!message)
        return fail(fmt::format(fmt::runtime(kMessageNotJson), clipped(message.error())));
    return parse_bridge_message(*message, token);
}

std::string bridge_reply(const Result<std::string>& answer)
{
    // The answer is already JSON text and is inserted as it stands: [1,2] gives
    // {"ok":true,"value":[1,2]}. It must be one complete value, since an empty text would make the
    // reply unparsable.
    if (answer)
        return R"({"ok":true,"value":)" + *answer + "}";
    return dump(Json { { "ok", false }, { "error", answer.error() } });
}

std::string bridge_script(std::string_view token, std::string_view file_server_base)
{
    std::string script(kScript);
    // The dumped string brings its own quotes, which is why the placeholders stand unquoted in the
    // script.
    replace(script, "@TOKEN@", dump(Json(std::string(token))));
    replace(script, "@FILE_BASE@", dump(Json(std::string(file_server_base))));
    replace(script, "@MAX_LENGTH@", std::to_string(kMaxMessageBytes));
    replace(script, "@TOO_LARGE@", dump(Json(std::string(kMessageTooLarge))));
    replace(script, "@TOO_DEEP@", dump(Json(std::string(kMessageTooDeep))));
    return script;
}

std::string callback_script(std::uint64_t id, const Json& payload)
{
    // For id 7 and payload {"a":1} the call is runCallback(7,{"a":1}). The guard in front makes it
    // do nothing on a page without the bridge, and the script ignores an id that is no longer
    // registered.
    return fmt::format("window.__PELMORA_IPC__&&window.__PELMORA_IPC__.runCallback({},{});", id, dump(payload));
}

std::string random_token(std::size_t bytes)
{
    // These 64 characters need no escaping in an HTML attribute or a script string. As 64 is a
    // power of two, the remainder below favours none of them when the device yields full 32-bit
    // values.
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::random_device device;
    std::string token;
    // Six bits per character.
    for (std::size_t i = 0; i < (bytes * 8 + 5) / 6; ++i)
        token.push_back(alphabet[device() % alphabet.size()]);
    return token;
}

}  // namespace pelmora::shell
