#include "commands.hpp"

#include <fmt/format.h>

#include "base64.hpp"
#include "error.hpp"

namespace pelmora::plugins::vault {
namespace {

std::string format(std::string_view text, const auto&... args)
{
    return fmt::format(fmt::runtime(text), args...);
}

Json encode(const std::optional<std::string>& record)
{
    return record ? Json(to_base64(*record)) : Json(nullptr);
}

}  // namespace

Result<std::filesystem::path> snapshot_path(Call& call)
{
    PELMORA_TRY(text, call.args.required<std::string>("snapshotPath"));
    const std::filesystem::path path(text);
    const auto refused = [&] { return fail(format(error::kPathNotAllowed, text)); };
    auto data = call.app.paths().app_data();
    if (!data || !path.is_absolute() || !path.has_filename() || path.filename() == "." || path.filename() == "..")
        return refused();
    std::error_code ec;
    if (std::filesystem::is_symlink(path, ec))
        return refused();
    auto folder = std::filesystem::weakly_canonical(path.parent_path(), ec);
    if (ec || folder != std::filesystem::weakly_canonical(*data, ec) || ec)
        return refused();
    return folder / path.filename();
}

Result<Json> initialize(Call& call, Vault& vault)
{
    PELMORA_TRY(path, snapshot_path(call));
    if (auto done = vault.initialize(path); !done)
        return fail(done.error());
    return nullptr;
}

Result<Json> create_client(Call& call, Vault& vault)
{
    PELMORA_TRY(path, snapshot_path(call));
    PELMORA_TRY(client, call.args.required<std::string>("client"));
    if (auto done = vault.create_client(path, client); !done)
        return fail(done.error());
    return nullptr;
}

Result<Json> load_client(Call& call, Vault& vault)
{
    PELMORA_TRY(path, snapshot_path(call));
    PELMORA_TRY(client, call.args.required<std::string>("client"));
    if (auto done = vault.load_client(path, client); !done)
        return fail(done.error());
    return nullptr;
}

Result<Json> get_store_record(Call& call, Vault& vault)
{
    PELMORA_TRY(path, snapshot_path(call));
    PELMORA_TRY(client, call.args.required<std::string>("client"));
    PELMORA_TRY(key, call.args.required<std::string>("key"));
    PELMORA_TRY(record, vault.get_record(path, client, key));
    return encode(record);
}

Result<Json> remove_store_record(Call& call, Vault& vault)
{
    PELMORA_TRY(path, snapshot_path(call));
    PELMORA_TRY(client, call.args.required<std::string>("client"));
    PELMORA_TRY(key, call.args.required<std::string>("key"));
    PELMORA_TRY(record, vault.remove_record(path, client, key));
    return encode(record);
}

Result<Json> save(Call& call, Vault& vault)
{
    PELMORA_TRY(path, snapshot_path(call));
    if (auto done = vault.save(path); !done)
        return fail(done.error());
    return nullptr;
}

Result<Json> unsupported(Call& call)
{
    return fail(format(error::kUnsupported, call.command));
}

}  // namespace pelmora::plugins::vault
