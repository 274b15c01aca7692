// Turns the manifest folder into the C++ source of build_app_context():
//   pelmora_manifest_gen <manifest folder> <output .cpp> <profile> <platform> NAME=VALUE...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

#include "core/json_decode.hpp"
#include "resolve.hpp"

using namespace pelmora;
using namespace pelmora::manifest;
namespace fs = std::filesystem;

namespace {

[[noreturn]] void die(const std::string& message)
{
    std::cerr << "pelmora_manifest_gen: " << message << "\n";
    std::exit(1);
}

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        die("cannot read " + path.string());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Json read_json(const fs::path& path, const Settings& settings)
{
    auto source = json_decode::parse_strict(read_file(path));
    if (!source)
        die(path.string() + ": " + source.error());
    auto applied = apply_settings(*source, settings);
    if (!applied)
        die(path.string() + ": " + applied.error());
    return *applied;
}

// Every text goes into the source as a raw string literal.
std::string literal(const std::string& text)
{
    if (text.find(")pelmora\"") != std::string::npos)
        die("text cannot be embedded: " + text);
    return "R\"pelmora(" + text + ")pelmora\"";
}

std::string json_literal(const Json& value) { return "value(" + literal(value.dump()) + ")"; }

std::string json_list_literal(const std::vector<Json>& values)
{
    std::string out = "{";
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? ", " : " ") + json_literal(values[i]);
    return out + (values.empty() ? "}" : " }");
}

std::string scope_literal(const shell::Scope& scope)
{
    return fmt::format("shell::Scope {{ {}, {} }}", json_list_literal(scope.allow), json_list_literal(scope.deny));
}

std::string strings_literal(const std::vector<std::string>& values)
{
    std::string out = "{";
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? ", " : " ") + literal(values[i]);
    return out + (values.empty() ? "}" : " }");
}

std::string entries_literal(const std::vector<shell::CommandEntry>& entries)
{
    std::string out = "{";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        out += fmt::format("{}shell::CommandEntry {{ true, {{}}, {}, {{}}, {} }}", i ? ", " : " ", strings_literal(e.windows),
            e.scope ? fmt::format("std::uint32_t {{ {} }}", *e.scope) : "std::nullopt");
    }
    return out + " }";
}

std::string policy_text(const Json& directives)
{
    std::string out;
    for (const auto& directive : directives) {
        out += directive[0].get<std::string>();
        for (const auto& source : directive[1])
            out += " " + source.get<std::string>();
        out += "; ";
    }
    // Directives are joined by "; " and the whole policy ends with ";".
    if (!out.empty())
        out.resize(out.size() - 1);
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        die("usage: pelmora_manifest_gen <manifest folder> <output> <profile> <platform> NAME=VALUE...");
    fs::path folder = argv[1];
    fs::path output = argv[2];
    Settings settings;
    settings.profile = argv[3];
    settings.platform = argv[4];
    for (int i = 5; i < argc; ++i) {
        std::string setting = argv[i];
        auto eq = setting.find('=');
        if (eq == std::string::npos)
            die("malformed setting " + setting);
        settings.variables[setting.substr(0, eq)] = setting.substr(eq + 1);
    }

    auto config = read_json(folder / "app.json", settings);
    auto manifests = load_manifests(folder / "permissions", settings);
    if (!manifests)
        die(manifests.error());
    auto capability = read_capability(read_json(folder / "capabilities" / "main.json", settings));
    if (!capability)
        die(capability.error());
    auto authority = resolve(*manifests, *capability, settings.platform);
    if (!authority)
        die(authority.error());
    auto icon = read_file(folder / config["icon"].get<std::string>());
    if (icon.size() != 32 * 32 * 4)
        die("the window icon must be 32 x 32 RGBA");

    std::ostringstream out;
    out << "// Generated from manifest/ at build time. Do not edit.\n"
        << "#include \"app/app_context.hpp\"\n\n"
        << "#include <cstdint>\n#include <optional>\n\n"
        << "namespace pelmora::app {\nnamespace {\n\n"
        << "Json value(std::string_view text) { return Json::parse(text); }\n\n"
        << "constexpr std::uint8_t kIcon[] = {";
    for (std::size_t i = 0; i < icon.size(); ++i)
        out << (i % 24 ? " " : "\n    ") << static_cast<unsigned>(static_cast<unsigned char>(icon[i])) << ",";
    out << "\n};\n\n}  // namespace\n\n"
        << "shell::AppContext build_app_context(std::shared_ptr<const shell::AssetProvider> assets)\n{\n"
        << "    shell::AppContext context;\n"
        << "    auto& config = context.config;\n";
    out << "    config.product_name = " << literal(config["productName"]) << ";\n";
    out << "    config.version = " << literal(config["version"]) << ";\n";
    out << "    config.identifier = " << literal(config["identifier"]) << ";\n";
    for (const auto& w : config["windows"]) {
        out << fmt::format("    config.windows.push_back(shell::WindowConfig {{ {}, {}, {}, {}, {}, {}, {}, {}, {}, {} }});\n", literal(w["label"]),
            literal(w["url"]), literal(w["title"]), w["width"].get<int>(), w["height"].get<int>(), w["minWidth"].get<int>(), w["minHeight"].get<int>(),
            w["resizable"].get<bool>(), w["visible"].get<bool>(), w["decorations"].get<bool>());
    }
    out << "    config.csp = " << literal(policy_text(config["csp"])) << ";\n";
    out << "    config.asset_protocol_enabled = " << (config["assetProtocol"]["enable"].get<bool>() ? "true" : "false") << ";\n";
    out << "    config.asset_scope = " << strings_literal(config["assetProtocol"]["scope"].get<std::vector<std::string>>()) << ";\n";
    out << "    config.plugins = " << json_literal(config["plugins"]) << ";\n\n";

    out << "    context.permission_manifests = " << json_literal(manifests_json(*manifests)) << ";\n\n";
    out << "    auto& authority = context.authority;\n";
    for (const auto& [key, entries] : authority->allowed)
        out << "    authority.allowed[" << literal(key) << "] = " << entries_literal(entries) << ";\n";
    for (const auto& [key, entries] : authority->denied)
        out << "    authority.denied[" << literal(key) << "] = " << entries_literal(entries) << ";\n";
    for (const auto& [id, scope] : authority->command_scopes)
        out << "    authority.command_scopes[" << id << "] = " << scope_literal(scope) << ";\n";
    for (const auto& [plugin, scope] : authority->global_scopes)
        out << "    authority.global_scopes[" << literal(plugin) << "] = " << scope_literal(scope) << ";\n";

    const auto& package = config["package"];
    out << "\n    context.assets = std::move(assets);\n"
        << fmt::format("    context.package = shell::PackageInfo {{ {}, {}, {}, {} }};\n", literal(package["name"]), literal(config["version"]),
               literal(package["authors"]), literal(package["description"]))
        << "    context.icon = shell::WindowIcon { 32, 32, std::vector<std::uint8_t>(std::begin(kIcon), std::end(kIcon)) };\n"
        << "    context.development = " << (settings.profile == "development" ? "true" : "false") << ";\n"
        << "    return context;\n}\n\n}  // namespace pelmora::app\n";

    // Rewritten only when changed, so that an unchanged manifest does not rebuild its users.
    auto text = out.str();
    std::error_code ec;
    if (fs::exists(output, ec) && read_file(output) == text)
        return 0;
    fs::create_directories(output.parent_path(), ec);
    std::ofstream(output, std::ios::binary) << text;
    return 0;
}
