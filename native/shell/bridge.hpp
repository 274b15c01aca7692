#pragma once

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

// The text handed back to the page script, which resolves or rejects the call with it.
std::string bridge_reply(const Result<Json>& answer);

// The page script that defines window.__PELMORA_IPC__ (injected at document start, top frame).
std::string bridge_script(std::string_view token, std::string_view file_server_base);

// A call of a page callback (events, channels) with its payload.
std::string callback_script(std::uint64_t id, const Json& payload);

// A random text of `bytes` bytes of entropy in URL-safe characters.
std::string random_token(std::size_t bytes = 16);

}  // namespace pelmora::shell
