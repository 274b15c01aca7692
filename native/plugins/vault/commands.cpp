/*
 * Checks a call's arguments, hands them to the shared Vault and turns the outcome into JSON. Each
 * handler that takes a vault goes through snapshot_path first, so a refused path never reaches it.
 * The path that comes back also serves as the key of the opened snapshot, so all commands must use
 * this one form of it. TRY ends a handler at its first failure.
 */
#include "commands.hpp"

#include <fmt/format.h>

#include "core/base64.hpp"
#include "error.hpp"

namespace pelmora::plugins::vault {
namespace {

std::string format(std::string_view text, const auto&... args) { return fmt::format(fmt::runtime(text), args...); }

// A missing record becomes JSON null, which keeps it apart from a record of zero bytes, still a
// string.
Json encode(const std::optional<std::string>& record) { return record ? Json(to_base64(*record)) : Json(nullptr); }

}  // namespace

Result<std::filesystem::path> snapshot_path(shell::Call& call)
{
    auto text = TRY(call.args.required<std::string>("snapshotPath"));
    const std::filesystem::path path(text);
    const auto refused = [&] { return fail(format(error::kPathNotAllowed, text)); };
    auto data = call.app.paths().app_data();
    // A path ending in a slash has no file name, and "." or ".." would name a folder.
    if (!data || !path.is_absolute() || !path.has_filename() || path.filename() == "." || path.filename() == "..")
        return refused();
    std::error_code ec;
    // The folder comparison below does not resolve the last component, so a link there has to be
    // caught here. A file that does not exist yet passes.
    if (std::filesystem::is_symlink(path, ec))
        return refused();
    // Only the folder is resolved: sub/../ok.hold under the data directory yields that directory
    // and passes, sub/a.hold yields sub and is refused.
    auto folder = std::filesystem::weakly_canonical(path.parent_path(), ec);
    // The second call overwrites ec, hence one test before it and one after.
    if (ec || folder != std::filesystem::weakly_canonical(*data, ec) || ec)
        return refused();
    return folder / path.filename();
}

Result<Json> initialize(shell::Call& call, Vault& vault)
{
    auto path = TRY(snapshot_path(call));
    TRY(vault.initialize(path));
    return nullptr;
}

Result<Json> create_client(shell::Call& call, Vault& vault)
{
    auto path = TRY(snapshot_path(call));
    auto client = TRY(call.args.required<std::string>("client"));
    TRY(vault.create_client(path, client));
    return nullptr;
}

Result<Json> load_client(shell::Call& call, Vault& vault)
{
    auto path = TRY(snapshot_path(call));
    auto client = TRY(call.args.required<std::string>("client"));
    TRY(vault.load_client(path, client));
    return nullptr;
}

Result<Json> get_store_record(shell::Call& call, Vault& vault)
{
    auto path = TRY(snapshot_path(call));
    auto client = TRY(call.args.required<std::string>("client"));
    auto key = TRY(call.args.required<std::string>("key"));
    auto record = TRY(vault.get_record(path, client, key));
    return encode(record);
}

Result<Json> remove_store_record(shell::Call& call, Vault& vault)
{
    auto path = TRY(snapshot_path(call));
    auto client = TRY(call.args.required<std::string>("client"));
    auto key = TRY(call.args.required<std::string>("key"));
    auto record = TRY(vault.remove_record(path, client, key));
    return encode(record);
}

Result<Json> save(shell::Call& call, Vault& vault)
{
    auto path = TRY(snapshot_path(call));
    TRY(vault.save(path));
    return nullptr;
}

Result<Json> unsupported(shell::Call& call) { return fail(format(error::kUnsupported, call.name)); }

}  // namespace pelmora::plugins::vault
