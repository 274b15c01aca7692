// Measures the bridge's overhead: the page's invoke of a trivial command (capability check,
// routing, reply marshalled through the main loop) against a bare script-message round trip that
// answers at once, in the same process and page. Prints the mean time per call of each and their
// ratio; the goal is a ratio within 1.5.
#include <cstdio>

#include "bare_round_trip.hpp"
#include "shell/builder.hpp"
#include "shell/embedded_assets.hpp"
#include "shell/testing/fake_app.hpp"

using namespace pelmora;

namespace {

// Rounds alternate between the two, so that drift of the machine hits both alike.
constexpr const char* kScript = R"JS(
const ipc = window.__PELMORA_IPC__;
const bare = window.webkit.messageHandlers.bare;
const rounds = 20, perRound = 250;
const viaBridge = async () => { for (let i = 0; i < perRound; i++) await ipc.invoke('bench_echo', { i }); };
const viaBare = async () => { for (let i = 0; i < perRound; i++) JSON.parse(await bare.postMessage({ cmd: 'bench_echo', args: { i } })); };
await viaBridge(); await viaBare();
let bridge = 0, plain = 0;
for (let r = 0; r < rounds; r++) {
  let t = performance.now(); await viaBridge(); bridge += performance.now() - t;
  t = performance.now(); await viaBare(); plain += performance.now() - t;
}
const calls = rounds * perRound;
return { calls, bridgeMicros: bridge * 1000 / calls, bareMicros: plain * 1000 / calls, ratio: bridge / plain };
)JS";

}  // namespace

int main(int argc, char** argv)
{
    shell::AppContext context;
    context.config.product_name = "Pelmora IPC benchmark";
    context.config.identifier = PELMORA_IDENTIFIER;
    context.config.windows.push_back(shell::WindowConfig { "main", "index.html", "IPC benchmark", 800, 600 });
    context.config.csp = "default-src 'self';";
    context.authority = shell::fakes::grant({ "bench_echo" });
    context.assets = shell::embedded_web_files();

    int status = 0;
    shell::Builder builder;
    builder
        .commands(shell::CommandTable({
            { "bench_echo", shell::Runs::Inline, [](shell::Call& call) -> Result<Json> { return call.invoke.args; } },
        }))
        .setup([&status](shell::AppHandle& app) -> Result<void> {
            bench::start_round_trip_benchmark(kScript, [&app, &status](const std::string& result) {
                auto json = Json::parse(result, nullptr, false);
                if (!json.is_object() || !json.contains("ratio")) {
                    std::fprintf(stderr, "benchmark failed: %s\n", result.c_str());
                    status = 1;
                } else {
                    std::printf("IPC round trip over %d calls each\n  bridge invoke: %8.1f us/call\n  bare message:  %8.1f us/call\n  ratio:         %8.2f "
                                "(goal <= 1.50)\n",
                        json["calls"].get<int>(), json["bridgeMicros"].get<double>(), json["bareMicros"].get<double>(), json["ratio"].get<double>());
                }
                std::fflush(stdout);
                app.exit(status);
            });
            return {};
        });
    auto app = builder.build(std::move(context), std::vector<std::string>(argv, argv + argc));
    if (!app) {
        std::fprintf(stderr, "%s\n", app.error().c_str());
        return 1;
    }
    int code = (*app)->run();
    return status ? status : code;
}
