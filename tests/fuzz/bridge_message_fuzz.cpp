// The bridge's reading of a posted message: the size and nesting limits checked before the parser
// runs, the parser itself, and the reply that carries any failure back to the page.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base64.hpp"
#include "core/utf8.hpp"
#include "fuzz_check.hpp"
#include "shell/bridge.hpp"

using namespace pelmora;
using pelmora::fuzz::require;

namespace {

constexpr std::string_view kToken = "fuzz-token";
// A refusal names its cause in a few words and echoes at most a clipped piece of the input.
constexpr std::size_t kMaxErrorBytes = 512;

// Counted with a stack of its own: a value that slipped past the limit must not overflow this one.
std::size_t depth_of(const Json& value)
{
    std::size_t deepest = 0;
    std::vector<std::pair<const Json*, std::size_t>> pending { { &value, 0 } };
    while (!pending.empty()) {
        auto [at, depth] = pending.back();
        pending.pop_back();
        if (!at->is_structured())
            continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& item : *at)
            pending.emplace_back(&item, depth + 1);
    }
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto call = shell::parse_bridge_text(text, kToken);
    if (!call) {
        require(call.error().starts_with("invalid IPC message: "), "a refusal names the message");
        require(call.error().size() <= kMaxErrorBytes, "a refusal echoes a clipped piece of the input only");
        auto reply = Json::parse(shell::bridge_reply(fail(call.error())));
        require(reply.at("ok") == false && reply.at("error").is_string(), "a refusal reaches the page as a rejection");
        if (is_utf8(call.error()))
            require(reply.at("error") == call.error(), "the rejection carries the refusal's text");
        return 0;
    }

    require(!call->command.empty(), "a call names its command");
    // The whole message, the object around the arguments included, stays within the limit.
    require(depth_of(call->args) < shell::kMaxMessageDepth, "arguments stay within the nesting limit");
    require(text.size() <= shell::kMaxMessageBytes, "messages stay within the size limit");
    if (call->from_bridge_script)
        require(text.find(kToken) != std::string_view::npos, "only a message that carries the token counts as the page script's");
    if (call->bytes_base64)
        (void)from_base64(*call->bytes_base64);

    // A command that echoes its arguments answers valid JSON, and a page callback carries them whole.
    auto echoed = call->args.dump();
    auto reply = Json::parse(shell::bridge_reply(echoed));
    require(reply.at("ok") == true && reply.at("value") == call->args, "an answer reaches the page unchanged");
    auto script = shell::callback_script(1, call->args);
    require(script.find(echoed) != std::string::npos, "a callback carries its payload whole");
    return 0;
}
