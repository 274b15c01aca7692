/*
 * Exercises strict parsing, integer ranges, command arguments and lists, mostly by comparing the
 * whole failure text. The cases go from single values to lists and then lists of records, showing
 * how each layer passes on an inner cause: a list hands it over unchanged, while a field or
 * command argument puts its own key in front.
 */
#include "core/json_decode.hpp"

#include <gtest/gtest.h>

using namespace pelmora;
using namespace pelmora::json_decode;

TEST(JsonDecode, strict_parse_refuses_duplicate_keys_at_any_depth)
{
    EXPECT_EQ(parse_strict(R"({"a":1,"a":2})").error(), "duplicate field `a`");
    // Equal values make no difference; only the keys are compared.
    EXPECT_EQ(parse_strict(R"({"o":{"b":1,"b":1}})").error(), "duplicate field `b`");
    // The same key in sibling objects is no duplicate.
    EXPECT_TRUE(parse_strict(R"([{"a":1},{"a":2}])"));
    // Each nested object has its own key set, so the inner `a` does not clash with the outer one.
    EXPECT_TRUE(parse_strict(" {\"a\":{\"a\":1}} \n"));
    EXPECT_FALSE(parse_strict("{} x"));
    EXPECT_FALSE(parse_strict(""));
    EXPECT_EQ(parse_strict("{").error().find("[json.exception"), std::string::npos);
}

TEST(JsonDecode, integers_refuse_fractions_exponents_null_and_out_of_range)
{
    struct Case {
        const char* json;
        bool i32_ok;
        bool i64_ok;
    };
    // 9223372036854775808 is one above the i64 maximum and still parses as unsigned, so the range
    // test refuses it, while -9223372036854775809 fits no 64-bit integer and parses as floating
    // point. 1.0 and 1e3 are floating point as well, though whole, and are refused by type.
    for (const auto& c : std::vector<Case> {
             { "2147483647", true, true },
             { "-2147483648", true, true },
             { "2147483648", false, true },
             { "-2147483649", false, true },
             { "9223372036854775807", false, true },
             { "9223372036854775808", false, false },
             { "-9223372036854775809", false, false },
             { "1.5", false, false },
             { "1.0", false, false },
             { "1e3", false, false },
             { "null", false, false },
             { "\"1\"", false, false },
         }) {
        auto value = Json::parse(c.json);
        EXPECT_EQ(to_i32(value).has_value(), c.i32_ok) << c.json;
        EXPECT_EQ(to_i64(value).has_value(), c.i64_ok) << c.json;
    }
    // One above the i32 maximum is the right type with a bad value, while a fraction is the wrong
    // type, hence the two wordings.
    EXPECT_EQ(to_i32(Json::parse("2147483648")).error(), "invalid value: integer `2147483648`, expected i32");
    EXPECT_EQ(to_i32(Json::parse("1.5")).error(), "invalid type: floating point `1.5`, expected i32");
    EXPECT_EQ(to_string(Json(nullptr)).error(), "invalid type: null, expected a string");
    EXPECT_EQ(to_bool(Json("true")).error(), "invalid type: string \"true\", expected a boolean");
    EXPECT_EQ(to_bytes(Json::parse("[0,255]")).value(), (std::vector<std::uint8_t> { 0, 255 }));
    // 255 is the largest u8, so 256 fails, and the item's own message comes back without its
    // index.
    EXPECT_EQ(to_bytes(Json::parse("[256]")).error(), "invalid value: integer `256`, expected u8");
}

TEST(JsonDecode, command_arguments_answer_the_whole_error_text)
{
    Json args = { { "enabled", 1 }, { "text", "hi" } };
    // CommandArgs keeps a reference to `args`, which must outlive it.
    CommandArgs call { "set_keep_screen_on", args };
    EXPECT_EQ(call.required<bool>("missing").error(),
        "invalid args `missing` for command `set_keep_screen_on`: command set_keep_screen_on missing required key missing");
    EXPECT_EQ(call.required<bool>("enabled").error(), "invalid args `enabled` for command `set_keep_screen_on`: invalid type: integer `1`, expected a boolean");
    EXPECT_EQ(call.required<std::string>("text").value(), "hi");

    // Arguments that are no object hold no keys: find() answers null and value() reports the key
    // as missing.
    Json not_an_object = Json::array();
    EXPECT_EQ((CommandArgs { "c", not_an_object }).required<std::string>("k").error(), "invalid args `k` for command `c`: command c missing required key k");
    // `args` does hold `text`, but the bytes flag is tested before the lookup.
    EXPECT_EQ((CommandArgs { "c", args, true }).required<std::string>("text").error(),
        "invalid args `text` for command `c`: command c expected a value for key text but the IPC call used a bytes payload");
}

TEST(JsonDecode, lists_read_each_item_with_the_element_readers)
{
    struct Case {
        Json value;
        std::string error;  // empty: the list is read
    };
    for (const auto& c : std::vector<Case> {
             { Json::array(), "" },
             { Json::array({ "a", "" }), "" },
             { Json::object({ { "a", "b" } }), "invalid type: map, expected a sequence" },
             { Json("a"), "invalid type: string \"a\", expected a sequence" },
             { Json(nullptr), "invalid type: null, expected a sequence" },
             { Json::array({ "a", 3 }), "invalid type: integer `3`, expected a string" },
             { Json::array({ Json::array({ "a" }) }), "invalid type: sequence, expected a string" },
             // An item keeps the string reader's refusal of NUL.
             { Json::array({ "a", std::string("b\0c", 3) }), "invalid value: string \"b\\u0000c\", expected a string without NUL characters" },
         }) {
        auto read = to<std::vector<std::string>>(c.value);
        if (c.error.empty())
            EXPECT_EQ(read.value(), c.value.get<std::vector<std::string>>()) << c.value.dump();
        else
            EXPECT_EQ(read.error(), c.error) << c.value.dump();
    }
    // Both list levels pass the cause on unchanged, so the text does not tell which inner list
    // held 2147483648.
    EXPECT_EQ(to<std::vector<std::vector<std::int32_t>>>(Json::parse("[[1],[2,2147483648]]")).error(), "invalid value: integer `2147483648`, expected i32");
}

TEST(JsonDecode, lists_of_records_answer_the_failing_member_within_the_argument_or_field)
{
    struct Pair {
        std::string name;
        std::int32_t count = 0;
    };
    auto pair = [](const Json& value) -> Result<Pair> {
        // Without this check first, a value such as 5 would be reported as lacking `name` instead
        // of as the wrong type.
        TRY(expect_object(value, "struct Pair"));
        auto name = TRY(field<std::string>(value, "name"));
        auto count = TRY(field<std::int32_t>(value, "count"));
        return Pair { std::move(name), count };
    };
    Json args = { { "pairs", Json::parse(R"([{"name":"a","count":1},{"name":"b"}])") }, { "none", nullptr } };
    CommandArgs call { "demo", args };
    // The second record lacks `count`; list() stops there and record() wraps the cause with the
    // argument's key.
    EXPECT_EQ(call.record("pairs", list_of(pair)).error(), "invalid args `pairs` for command `demo`: missing field `count`");
    EXPECT_FALSE(call.optional_record("none", list_of(pair)).value().has_value());
    EXPECT_FALSE(call.optional_record("absent", list_of(pair)).value().has_value());
    // missing() builds the text without a lookup, so it answers this although `pairs` is present.
    EXPECT_EQ(call.missing("pairs"), "invalid args `pairs` for command `demo`: command demo missing required key pairs");

    Json record = { { "pairs", Json::parse(R"([{"name":"a","count":1},5])") }, { "ok", Json::parse(R"([{"name":"a","count":1}])") } };
    EXPECT_EQ(optional_field(record, "pairs", list_of(pair)).error(), "field `pairs`: invalid type: integer `5`, expected struct Pair");
    EXPECT_EQ(field(record, "ok", list_of(pair)).value().at(0).name, "a");
    // An absent member is named by require_field() alone; the "field" prefix is added to decoder
    // failures.
    EXPECT_EQ(field(record, "missing", list_of(pair)).error(), "missing field `missing`");
}
