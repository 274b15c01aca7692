// The bare web view's first paint, the floor under the application's first screen: a window with
// a web view of WebKit's defaults loading a few words, timed from the start of the process like
// the application's start. Prints one JSON line and ends.
#include <cstdio>

#include "bare_view.hpp"
#include "core/json.hpp"
#include "page_probe.hpp"

using namespace pelmora;

namespace {

constexpr const char* kFirstPaint = R"JS(
const paints = performance.getEntriesByType('paint');
const paint = paints.find((entry) => entry.name === 'first-paint') ?? paints[0];
if (!paint) return null;
return { navigation: performance.timeOrigin, firstPaint: performance.timeOrigin + paint.startTime };
)JS";

}  // namespace

int main()
{
    const double started = bench::process_start_epoch_ms();
    int status = 0;
    bench::poll_page(kFirstPaint, 20, 60000, [started, &status](const std::string& answer) {
        auto json = Json::parse(answer, nullptr, false);
        if (!json.is_object() || !json.contains("firstPaint")) {
            std::fprintf(stderr, "bare first paint failed: %s\n", answer.c_str());
            status = 1;
        } else {
            std::printf("{\"program\":\"bare\",\"navigationMs\":%.0f,\"firstPaintMs\":%.0f}\n", json["navigation"].get<double>() - started,
                json["firstPaint"].get<double>() - started);
        }
        std::fflush(stdout);
        bench::quit_bare_view();
    });
    bench::run_bare_view();
    return status;
}
