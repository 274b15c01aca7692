// The argument decoders, each shape that commands read: texts, booleans, the integer widths, floating
// point, bytes, lists of values and of records, records with required and optional members, and the
// command arguments around them; and the offline database's statement list. The input is one JSON
// text; one that does not parse is read as a string value, the form that invalid UTF-8 from a file
// or a child process takes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/offline_db.hpp"
#include "core/json_decode.hpp"
#include "core/utf8.hpp"
#include "fuzz_check.hpp"

using namespace pelmora;
using pelmora::fuzz::require;
namespace decode = pelmora::json_decode;

namespace {

// The keys that the decoders look up; seeds use them, so values reach every reader.
constexpr std::string_view kKeys[] = { "a", "path", "items", "record", "" };
// The fixed words of a failure, a key of ours, and at most a clipped echo of the value.
constexpr std::size_t kMaxErrorBytes = 640;

void check_failure(const std::string& error)
{
    require(!error.empty(), "a failure has a text");
    require(error.size() <= kMaxErrorBytes, "a failure echoes a clipped piece of the value only");
    require(is_utf8(error), "a failure text is UTF-8");
}

template <class T> void check_failure(const Result<T>& result)
{
    if (!result)
        check_failure(result.error());
}

struct Inner {
    std::int64_t id;
};

struct Record {
    std::string name;
    std::optional<std::uint64_t> size;
    std::vector<std::string> tags;
    std::optional<Inner> inner;
};

Result<Inner> decode_inner(const Json& value)
{
    TRY(decode::expect_object(value, "struct Inner"));
    return Inner { TRY(decode::field<std::int64_t>(value, "id")) };
}

Result<Record> decode_record(const Json& value)
{
    TRY(decode::expect_object(value, "struct Record"));
    Record record;
    record.name = TRY(decode::field<std::string>(value, "name"));
    record.size = TRY(decode::optional_field<std::uint64_t>(value, "size"));
    record.tags = TRY(decode::field(value, "tags", decode::list_of(decode::to_string)));
    record.inner = TRY(decode::optional_field(value, "inner", decode_inner));
    return record;
}

// Whether an integer value fits T, computed apart from the decoder.
template <class T> bool fits(const Json& value)
{
    __int128 n;
    if (value.is_number_unsigned())
        n = value.get<std::uint64_t>();
    else if (value.is_number_integer())
        n = value.get<std::int64_t>();
    else
        return false;
    return n >= static_cast<__int128>(std::numeric_limits<T>::min()) && n <= static_cast<__int128>(std::numeric_limits<T>::max());
}

template <class T> void check_integer(const Json& value)
{
    auto read = decode::to<T>(value);
    check_failure(read);
    require(read.has_value() == fits<T>(value), "an integer reads exactly when it is one within the range");
    if (read)
        require(Json(*read) == value, "an integer reads as its value");
}

template <class T> void check_number(const Json& value)
{
    auto read = decode::to<T>(value);
    check_failure(read);
    require(read.has_value() == value.is_number(), "a floating-point value reads from any number");
}

void check_values(const Json& value)
{
    auto text = decode::to<std::string>(value);
    check_failure(text);
    require(text.has_value() == (value.is_string() && value.get_ref<const std::string&>().find('\0') == std::string::npos),
        "a text reads exactly when it is a string without NUL");
    auto flag = decode::to<bool>(value);
    check_failure(flag);
    require(flag.has_value() == value.is_boolean(), "a boolean reads exactly from a boolean");

    check_integer<std::uint8_t>(value);
    check_integer<std::int32_t>(value);
    check_integer<std::uint32_t>(value);
    check_integer<std::int64_t>(value);
    check_integer<std::uint64_t>(value);
    check_number<float>(value);
    check_number<double>(value);
    require(decode::to<Json>(value).value() == value, "any value reads as itself");

    auto bytes = decode::to<decode::Bytes>(value);
    check_failure(bytes);
    if (bytes)
        require(Json(*bytes) == value, "bytes read as the list of their values");

    // A list answers the failure of its first bad item, in the item's own words.
    auto numbers = decode::list(value, decode::to_i32);
    check_failure(numbers);
    if (!numbers && value.is_array()) {
        std::optional<std::string> first;
        for (const auto& item : value) {
            if (auto read = decode::to_i32(item); !read) {
                first = read.error();
                break;
            }
        }
        require(first == numbers.error(), "a list fails with its first bad item's failure");
    }
    check_failure(decode::to<std::vector<std::string>>(value));
    check_failure(decode::list(value, decode_record));
    check_failure(decode_record(value));
    check_failure(decode::to_optional_string(&value));

    auto statements = app::decode_offline_statements(value);
    check_failure(statements);
    if (statements) {
        for (const auto& statement : *statements) {
            require(statement.query.find('\0') == std::string_view::npos, "a query holds no NUL");
            require(!statement.values || statement.values->is_array(), "a statement's values are a list or none");
        }
    }
}

void check_args(const Json& args, bool bytes_payload)
{
    decode::CommandArgs call { "fuzz_command", args, bytes_payload };
    for (auto key : kKeys) {
        auto text = call.required<std::string>(key);
        check_failure(text);
        if (bytes_payload)
            require(!text, "a bytes payload has no keys");
        check_failure(call.optional<std::int64_t>(key));
        check_failure(call.optional_or<bool>(key, false));
        check_failure(call.required<std::vector<std::string>>(key));
        check_failure(call.record(key, decode_record));
        check_failure(call.optional_record(key, decode::list_of(decode_record)));
        auto found = call.find(key);
        check_failure(found);
        if (found && *found)
            require(args.is_object() && args.contains(key), "a member is found only where it is");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto value = decode::parse(text);
    auto strict = decode::parse_strict(text);
    require(!strict || (value && *strict == *value), "a strictly parsed text parses the same without the check");
    if (!value) {
        check_values(Json(std::string(text)));
        return 0;
    }

    check_values(*value);
    check_args(*value, false);
    check_args(*value, true);
    if (value->is_object()) {
        for (auto key : kKeys) {
            if (auto member = value->find(key); member != value->end())
                check_values(*member);
        }
    }
    return 0;
}
