#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <string_view>

#include "core/json.hpp"
#include "core/json_decode.hpp"
#include "core/result.hpp"
#include "shell/app_handle.hpp"
#include "shell/invoke.hpp"

namespace pelmora::auth {

// Argument decoding of own commands on top of the core's strict decoder: the argument error reads
// "invalid args `request` for command `{command}`: {cause}", the cause naming the member.

// The call's argument `key`; a missing key (or a bytes payload) is the whole argument error.
Result<const Json*> command_arg(const shell::Invoke& invoke, std::string_view command, std::string_view key);
std::string invalid_args(std::string_view command, std::string_view key, std::string_view cause);

// Decodes the call's `request` argument with `decoder`; failures are the argument error.
template <class Decoder>
auto request_arg(const shell::Invoke& invoke, std::string_view command, Decoder decoder)
    -> Result<typename std::invoke_result_t<Decoder, const Json&>::value_type>
{
    auto arg = command_arg(invoke, command, "request");
    if (!arg)
        return fail(arg.error());
    auto decoded = decoder(**arg);
    if (!decoded)
        return fail(invalid_args(command, "request", decoded.error()));
    return std::move(*decoded);
}

class AuthState;
// The sign-in state that the application manages, as a command's `state` argument; its absence
// is the shell's "state not managed" error naming the command.
Result<std::shared_ptr<AuthState>> managed_auth_state(shell::AppHandle& app, std::string_view command);

// Record members; each failure is a cause that names the member or the expected type.
Result<void> expect_object(const Json& value, std::string_view type_name);
Result<std::string> read_string(const Json& object, std::string_view key);
Result<std::optional<std::string>> read_optional_string(const Json& object, std::string_view key);
Result<bool> read_bool(const Json& object, std::string_view key);
Result<std::optional<bool>> read_optional_bool(const Json& object, std::string_view key);
Result<std::uint64_t> read_u64(const Json& object, std::string_view key);
Result<std::optional<std::uint64_t>> read_optional_u64(const Json& object, std::string_view key);
Result<std::optional<double>> read_optional_number(const Json& object, std::string_view key);

}  // namespace pelmora::auth
