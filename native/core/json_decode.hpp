#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json.hpp"
#include "result.hpp"

namespace pelmora::json_decode {

// Strict decoding of JSON values with the texts that commands and stored records answer.
// Conversion failures read "invalid type: <what was found>, expected <type>" or
// "invalid value: <what was found>, expected <type>".

// Parses one JSON value with only white space around it; failures carry the parser's message.
Result<Json> parse(std::string_view text);

// As parse(), and an object that names a key twice is
// refused ("duplicate field `<key>`"); other failures carry the parser's message.
Result<Json> parse_strict(std::string_view text);

// How a value is named in messages: `string "x"`, `integer `5``, `floating point `1.5``, `null`...
std::string describe(const Json& value);

Result<std::string> to_string(const Json& value);
Result<bool> to_bool(const Json& value);
Result<std::int32_t> to_i32(const Json& value);
Result<std::int64_t> to_i64(const Json& value);
Result<std::vector<std::uint8_t>> to_bytes(const Json& value);
// Absent keys and null are none.
Result<std::optional<std::string>> to_optional_string(const Json* value);

// Record fields: failures name the key.
Result<const Json*> require_field(const Json& object, std::string_view key);
std::string field_error(std::string_view key, const std::string& cause);

// Command arguments. `bytes_payload` says whether the call carried raw bytes instead of a JSON
// object. The failure is the whole answer: "invalid args `<key>` for command `<command>`: <cause>".
struct CommandArgs {
    std::string_view command;
    const Json& args;
    bool bytes_payload = false;

    Result<const Json*> value(std::string_view key) const;
    Result<std::string> string(std::string_view key) const;
    Result<bool> boolean(std::string_view key) const;
    Result<std::int32_t> i32(std::string_view key) const;
    Result<std::int64_t> i64(std::string_view key) const;
    Result<std::vector<std::uint8_t>> bytes(std::string_view key) const;

    std::string invalid(std::string_view key, const std::string& cause) const;
};

}  // namespace pelmora::json_decode
