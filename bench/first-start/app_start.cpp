// The application's launch to a usable sign-in form: the application as it ships (its builder,
// context and embedded web files), started on a fresh profile by run.sh, polls its own page until
// the splash is gone and the sign-in form's button takes input, prints one JSON line with the
// times since the process started, and ends.
#include <cmath>
#include <csignal>
#include <cstdio>

#include "app/builder.hpp"
#include "app/run.hpp"
#include "core/json.hpp"
#include "page_probe.hpp"
#include "shell/embedded_assets.hpp"

using namespace pelmora;

namespace {

// The form counts as usable once nothing covers it and its button is enabled (the page disables
// it while busy). The first paint is the splash's, as the web view records it; the page's closing
// script is where the splash's minimum time starts.
constexpr const char* kUsableForm = R"JS(
if (location.pathname !== '/' || document.getElementById('app-splash')) return null;
const button = document.querySelector('[data-slot="sign-in-submit"]');
if (!button || button.disabled) return null;
const paints = performance.getEntriesByType('paint');
const paint = paints.find((entry) => entry.name === 'first-paint') ?? paints[0];
return {
  navigation: performance.timeOrigin,
  firstPaint: paint ? performance.timeOrigin + paint.startTime : null,
  closingScript: window.__pelmoraSplashStart ?? null,
  usable: Date.now(),
  marks: Object.fromEntries(performance.getEntriesByType('mark').map((mark) => [mark.name, performance.timeOrigin + mark.startTime])),
};
)JS";

constexpr unsigned kPollMs = 20;
constexpr unsigned kLimitMs = 60000;

}  // namespace

int main(int argc, char** argv)
{
    const double started = bench::process_start_epoch_ms();
    std::signal(SIGPIPE, SIG_IGN);
    int status = 0;
    auto builder = app::make_builder();
    builder.setup([app_setup = builder.setup_hook(), started, &status](shell::AppHandle& app) -> Result<void> {
        auto done = app_setup(app);
        bench::poll_page(kUsableForm, kPollMs, kLimitMs, [&app, started, &status](const std::string& answer) {
            auto json = Json::parse(answer, nullptr, false);
            if (!json.is_object() || !json.contains("usable")) {
                std::fprintf(stderr, "first start failed: %s\n", answer.c_str());
                status = 1;
            } else {
                // Every moment as milliseconds since the process started, the page's marks among them.
                auto since_start = [started](const Json& value) { return value.is_number() ? std::round(value.get<double>() - started) : -1.0; };
                Json line = Json::object({ { "program", "app" }, { "navigationMs", since_start(json["navigation"]) },
                    { "firstPaintMs", since_start(json["firstPaint"]) }, { "closingScriptMs", since_start(json["closingScript"]) },
                    { "usableMs", since_start(json["usable"]) }, { "marksMs", Json::object() } });
                for (auto& [name, at] : json["marks"].items())
                    line["marksMs"][name] = since_start(at);
                std::printf("%s\n", line.dump().c_str());
            }
            std::fflush(stdout);
            app.exit(status);
        });
        return done;
    });
    auto context = app::build_context_on_thread(shell::embedded_web_files());
    auto app = builder.build(std::move(context), std::vector<std::string>(argv, argv + argc));
    if (!app) {
        std::fprintf(stderr, "%s\n", app.error().c_str());
        return 1;
    }
    int code = (*app)->run();
    return status ? status : code;
}
