/*
 * Turns the statements argument, a JSON array, into a list of query views and pointers to their
 * values. Nothing is copied out of the JSON, so the argument must stay alive and unchanged for as
 * long as the result is used. Items are decoded in order, and the first bad one ends the whole
 * decoding with its error.
 */
#include <fmt/format.h>

#include "core/json_decode.hpp"
#include "offline_db.hpp"

namespace pelmora::app {
namespace {

namespace decode = json_decode;

constexpr std::string_view kStatementType = "struct OfflineSqlStatement";

// Absent and null both mean no values.
Result<const Json*> values_of(const Json* values)
{
    if (!values || values->is_null())
        return nullptr;
    if (!values->is_array())
        return fail(decode::invalid_type(*values, "a sequence"));
    return values;
}

// The shared decoder's checks and texts for a string, without copying the query.
Result<std::string_view> query_of(const Json& query)
{
    // This branch may only take input that the shared decoder refuses too, since its error is read
    // without a check.
    if (!query.is_string() || query.get_ref<const std::string&>().find('\0') != std::string::npos)
        return fail(decode::to_string(query).error());
    return std::string_view(query.get_ref<const std::string&>());
}

Result<OfflineSqlStatement> decode_statement(const Json& item)
{
    if (item.is_array()) {
        // The pair form must name its values, if only as null: ["SELECT 1", null] passes and
        // ["SELECT 1"] fails.
        if (item.size() != 2)
            return fail(fmt::format("invalid length {}, expected a query and its values", item.size()));
        auto query = TRY(query_of(item[0]));
        auto values = TRY(values_of(&item[1]));
        return OfflineSqlStatement { query, values };
    }
    TRY(decode::expect_object(item, kStatementType));
    auto query = query_of(*TRY(decode::require_field(item, "query")));
    if (!query)
        return fail(decode::field_error("query", query.error()));
    auto found = item.find("values");
    auto values = values_of(found == item.end() ? nullptr : &*found);
    if (!values)
        return fail(decode::field_error("values", values.error()));
    return OfflineSqlStatement { *query, *values };
}

}  // namespace

Result<std::vector<OfflineSqlStatement>> decode_offline_statements(const Json& value)
{
    if (!value.is_array())
        return fail(decode::invalid_type(value, "a sequence"));
    std::vector<OfflineSqlStatement> statements;
    statements.reserve(value.size());
    for (const auto& item : value)
        statements.push_back(TRY(decode_statement(item)));
    return statements;
}

}  // namespace pelmora::app
