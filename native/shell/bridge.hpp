#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.hpp"
#include "core/result.hpp"

namespace pelmora::shell {

inline constexpr std::string_view kMessageNotAnObject = "invalid IPC message: expected an object";
inline constexpr std::string_view kMessageWithoutCommand = "invalid IPC message: `cmd` must be a non-empty string";
inline constexpr std::string_view kMessageBadBytes = "invalid IPC message: a byte payload must be base64 text";
// Messages are refused before they are parsed when they are larger or nested deeper than this.
inline constexpr std::size_t kMaxMessageBytes = 64 * 1024 * 1024;
inline constexpr std::size_t kMaxMessageDepth = 128;
inline constexpr std::string_view kMessageTooLarge = "invalid IPC message: larger than 67108864 bytes";
inline constexpr std::string_view kMessageTooDeep = "invalid IPC message: nested deeper than 128 levels";
inline constexpr std::string_view kMessageNotJson = "invalid IPC message: {}";

// One call as the page script posts it: {cmd, args, token} or, for bytes,
// {cmd, args: "<base64>", bytes: true, token}.
struct BridgeCall {
    std::string command;
    Json args = Json::object();
    std::optional<std::string> bytes_base64;
    // The page script of the top frame sends the token it was made with; anything else that
    // posts to the handler does not know it.
    bool from_bridge_script = false;
};

Result<BridgeCall> parse_bridge_message(const Json& message, std::string_view token);

// The same from the JSON text that the page script posts: its size and nesting are checked before
// it is parsed, and a text that does not parse (a lone surrogate, say) is refused with the
// parser's reason.
Result<BridgeCall> parse_bridge_text(std::string_view text, std::string_view token);

// The text handed back to the page script, which resolves or rejects the call with it. The
// value arrives as JSON text, written into the reply as it is so that its member order stays.
std::string bridge_reply(const Result<std::string>& answer);

// The page script that defines window.__PELMORA_IPC__ (injected at document start, top frame).
std::string bridge_script(std::string_view token, std::string_view file_server_base);

// A call of a page callback (events, channels) with its payload.
std::string callback_script(std::uint64_t id, const Json& payload);

// A random text of `bytes` bytes of entropy in URL-safe characters.
std::string random_token(std::size_t bytes = 16);

}  // namespace pelmora::shell
