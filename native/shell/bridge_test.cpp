/*
 * Exercises both ends of the page bridge: turning a posted message into a BridgeCall, and building
 * the reply and callback texts that go back. The shape rules are tested by giving
 * parse_bridge_message ready-made Json; the size, depth and syntax rules are tested through
 * parse_bridge_text, which starts from raw text. Calls are parsed against the token "t", and a
 * wrong or absent token changes a flag on the call without making the parse fail.
 */
#include "bridge.hpp"

#include <gtest/gtest.h>

using namespace pelmora;
using namespace pelmora::shell;

TEST(BridgeMessage, well_formed_calls_are_decoded)
{
    auto call = parse_bridge_message({ { "cmd", "plugin:event|emit" }, { "args", { { "a", 1 } } }, { "token", "t" } }, "t");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->command, "plugin:event|emit");
    EXPECT_EQ(call->args, (Json { { "a", 1 } }));
    EXPECT_TRUE(call->from_bridge_script);
    EXPECT_FALSE(call->bytes_base64);

    auto bytes = parse_bridge_message({ { "cmd", "upload" }, { "args", "AAE=" }, { "bytes", true } }, "t");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->bytes_base64, "AAE=");
    EXPECT_FALSE(bytes->from_bridge_script);

    // A wrong token still decodes; the mismatch shows only in from_bridge_script, so the caller
    // has to look at it. Missing args come out as an empty object, not as null.
    auto no_args = parse_bridge_message({ { "cmd", "x" }, { "token", "other" } }, "t");
    ASSERT_TRUE(no_args);
    EXPECT_EQ(no_args->args, Json::object());
    EXPECT_FALSE(no_args->from_bridge_script);
}

TEST(BridgeMessage, malformed_messages_get_clear_errors)
{
    struct Case {
        Json message;
        std::string_view error;
    };
    for (const auto& c : std::vector<Case> {
             { Json(), kMessageNotAnObject },
             { Json("cmd"), kMessageNotAnObject },
             { Json::array({ 1 }), kMessageNotAnObject },
             { { { "args", Json::object() } }, kMessageWithoutCommand },
             { { { "cmd", 5 } }, kMessageWithoutCommand },
             { { { "cmd", "" } }, kMessageWithoutCommand },
             { { { "cmd", "x" }, { "bytes", true }, { "args", Json::object() } }, kMessageBadBytes },
         }) {
        auto call = parse_bridge_message(c.message, "t");
        ASSERT_FALSE(call) << c.message;
        EXPECT_EQ(call.error(), c.error);
    }
}

TEST(BridgeMessage, replies_and_callbacks_are_valid_json_even_for_broken_text)
{
    EXPECT_EQ(Json::parse(bridge_reply(std::string(R"({"x":1})"))), (Json { { "ok", true }, { "value", { { "x", 1 } } } }));
    EXPECT_EQ(Json::parse(bridge_reply(fail("Command x not found"))), (Json { { "ok", false }, { "error", "Command x not found" } }));
    // These two bytes are not valid UTF-8, which a strict JSON dump rejects by throwing. The reply
    // must parse all the same, or the page could not settle its call.
    EXPECT_NO_THROW(Json::parse(bridge_reply(fail("\xff\xfe"))));
    EXPECT_EQ(callback_script(7, Json { { "a", "</script>" } }), R"(window.__PELMORA_IPC__&&window.__PELMORA_IPC__.runCallback(7,{"a":"</script>"});)");
}

TEST(BridgeMessage, texts_too_large_too_deep_or_unparsable_are_refused_before_they_are_parsed)
{
    auto nested = [](std::size_t depth) { return R"({"cmd":"x","args":)" + std::string(depth, '[') + std::string(depth, ']') + "}"; };
    // The message object is itself one level, so 127 arrays inside it make exactly 128 and pass,
    // while 128 arrays make 129 and are refused.
    EXPECT_TRUE(parse_bridge_text(nested(kMaxMessageDepth - 1), "t"));
    EXPECT_EQ(parse_bridge_text(nested(kMaxMessageDepth), "t").error(), kMessageTooDeep);
    EXPECT_EQ(parse_bridge_text(nested(100000), "t").error(), kMessageTooDeep);
    // Brackets inside strings do not count.
    EXPECT_TRUE(parse_bridge_text(R"({"cmd":"x","args":{"t":")" + std::string(1000, '[') + R"(\"["}})", "t"));
    // Spaces alone are not JSON either, so getting the size error shows that the size is checked
    // before the parser runs.
    EXPECT_EQ(parse_bridge_text(std::string(kMaxMessageBytes + 1, ' '), "t").error(), kMessageTooLarge);

    // In a raw string the escape stays as typed, so it is the JSON parser that meets the lone
    // surrogate.
    auto surrogate = parse_bridge_text(R"({"cmd":"x","args":{"t":"\ud800"}})", "t");
    ASSERT_FALSE(surrogate);
    EXPECT_EQ(surrogate.error().rfind("invalid IPC message: ", 0), 0u);
    EXPECT_NE(surrogate.error().find("surrogate"), std::string::npos) << surrogate.error();
    EXPECT_EQ(parse_bridge_text("[1]", "t").error(), kMessageNotAnObject);
}
