// Throughput of native_upload_analysis_video (4 MiB blocks with MD5 and the per-block request)
// against one plain libcurl PUT of the same file, both to the same in-process loopback blob
// server, and the process's peak resident memory growth during each run, for two file sizes: the
// upload's memory should not grow with the file. The MD5 rate of one core is printed beside them:
// every block is hashed before it is sent, so hashing has to keep pace with the link.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include "auth/testing/auth_fixture.hpp"
#include "core/http/content_md5.hpp"
#include "upload/commands.hpp"

using namespace pelmora;
using namespace pelmora::auth::testing;
namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kChunk = 4 * 1024 * 1024;
constexpr std::uint64_t kMiB = 1024 * 1024;

// The second field of statm is the resident set in pages, turned into KiB through the page size:
// 25600 pages of 4096 bytes are 25600 * 4 = 102400 KiB. If the file cannot be read, the result is
// 0.
std::int64_t resident_kib()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Samples the resident size while alive; answers the highest growth over the starting value.
class PeakSampler {
public:
    // The peak begins at the starting value, so the growth is never negative. The thread is
    // started in the body, once every member, the stop flag included, has been initialised.
    PeakSampler()
        : m_start(resident_kib())
        , m_peak(m_start)
    {
        m_thread = std::thread([this] {
            while (!m_stop) {
                m_peak = std::max<std::int64_t>(m_peak, resident_kib());
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    // Ends the sampling and waits for the last sample before reading the peak. It must be called
    // exactly once in a sampler's life: a second join throws, and destroying a thread that is
    // still joinable ends the program.
    std::int64_t growth_kib()
    {
        m_stop = true;
        m_thread.join();
        return m_peak - m_start;
    }

private:
    std::int64_t m_start;
    std::atomic<std::int64_t> m_peak;
    std::atomic<bool> m_stop { false };
    std::thread m_thread;
};

using BenchApp = shell::fakes::FullRuntimeApp;

// A client application and two servers in one process: `backend` answers the API calls with a
// prepared upload session, and `blob` takes the file's bytes. The constructor writes the video
// file and builds the session to match its size; the iterations of a benchmark then reuse both.
struct Bench {
    fs::path root = fs::temp_directory_path() / ("pelmora-bench-upload-" + std::to_string(::getpid()));
    http::loopback::LoopbackServer backend;
    http::loopback::LoopbackServer blob;
    std::shared_ptr<auth::AuthState> state = std::make_shared<auth::AuthState>(std::make_shared<auth::MemoryCredentialStore>());
    std::unique_ptr<BenchApp> app;
    fs::path video;
    std::uint64_t size;

    explicit Bench(std::uint64_t bytes)
        : size(bytes)
    {
        app = std::make_unique<BenchApp>(root);
        app->state().manage(state);
        app->state().manage(std::make_shared<auth::ApiOrigins>(auth::ApiOrigins { { http::origin_of(backend.origin()) } }));
        install_commands(*app, upload::commands());
        // Both servers run in this process, so bodies they kept would add to the resident size
        // being measured.
        blob.set_record_bodies(false);
        backend.set_record_bodies(false);
        auto folder = app->paths().app_data().value();
        fs::create_directories(folder);
        video = folder / "bench.mp4";
        {
            std::ofstream out(video, std::ios::binary);
            std::string piece(kMiB, '\0');
            for (std::uint64_t written = 0; written < size; written += piece.size()) {
                // Every 64th byte is set, 16384 in each piece, to a value worked out from its
                // offset in the whole file; the bytes between stay zero.
                for (std::size_t i = 0; i < piece.size(); i += 64)
                    piece[i] = static_cast<char>((written + i) * 2654435761u >> 24);
                out.write(piece.data(), static_cast<std::streamsize>(std::min<std::uint64_t>(piece.size(), size - written)));
            }
        }
        (void)auth::set_auth_token_state(*state, auth::AuthTokenData { "token", "r-1", std::numeric_limits<std::int64_t>::max(), "u1", {}, api() });
        Json blocks = Json::array();
        // The last block takes what is left: 200 MiB gives 50 full blocks, while 50 MiB gives 13,
        // twelve full ones and one of 50 - 48 = 2 MiB.
        for (std::uint64_t i = 0; i * kChunk < size; ++i)
            blocks.push_back(
                { { "index", i }, { "blockId", "b" + std::to_string(i) }, { "size", std::min(kChunk, size - i * kChunk) }, { "uploaded", false } });
        const Json session = { { "uploadSessionId", "s-1" }, { "analysisId", "a-1" }, { "uploadUrl", blob.url("/videos/v.mp4?sig=x") },
            { "chunkSizeBytes", kChunk }, { "fileSize", size }, { "completed", false }, { "blocks", blocks } };
        // The handler holds its own copy of the session, since it outlives the constructor's
        // local. Each request for a session gets the same text with no block marked as uploaded,
        // so an iteration is not told of blocks that an earlier one sent.
        backend.set_handler([session](const http::loopback::RecordedRequest& r) {
            if (r.path() == "/api/analyses/upload-sessions")
                return http::loopback::Reply { 200, {}, session.dump() };
            return http::loopback::Reply { 200, {}, R"({"analysisId":"a-1"})" };
        });
        blob.set_handler([](const http::loopback::RecordedRequest&) { return http::loopback::Reply { 201 }; });
    }
    ~Bench()
    {
        // The servers stop before the application goes, and the folder is removed last, after the
        // application that was built on it.
        blob.stop();
        backend.stop();
        app.reset();
        fs::remove_all(root);
    }

    std::string api() const { return backend.url("/api"); }
    Result<Json> call(std::string command, Json args) { return app->call(std::move(command), std::move(args)); }

    Json request() const
    {
        return Json { { "request",
            { { "localVideoPath", video.string() }, { "fileName", "bench.mp4" }, { "clientUploadId", "c" }, { "horseId", "h" }, { "direction", "left" },
                { "gait", "walk" }, { "apiBaseUrl", api() } } } };
    }
};

// libcurl passes a size of 1, so the item count that fread returns is also the byte count libcurl
// expects; 0 tells it that the data has ended.
std::size_t read_file(char* buffer, std::size_t size, std::size_t count, void* file) { return std::fread(buffer, size, count, static_cast<std::FILE*>(file)); }

void plain_put(const Bench& bench)
{
    std::FILE* file = std::fopen(bench.video.c_str(), "rb");
    CURL* curl = curl_easy_init();
    // A header name with no value makes libcurl leave that header out, and with it the wait for
    // the server's "100 Continue" before the body.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(curl, CURLOPT_URL, bench.blob.url("/videos/plain.mp4").c_str());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, read_file);
    curl_easy_setopt(curl, CURLOPT_READDATA, file);
    // With the size known, the body goes out under a Content-Length rather than in chunked
    // encoding.
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bench.size));
    if (curl_easy_perform(curl) != CURLE_OK)
        std::abort();
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    std::fclose(file);
}

void BM_PlainCurlPut(benchmark::State& state)
{
    Bench bench(static_cast<std::uint64_t>(state.range(0)) * kMiB);
    std::int64_t growth = 0;
    for (auto _ : state) {
        PeakSampler sampler;
        plain_put(bench);
        growth = std::max(growth, sampler.growth_kib());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bench.size));
    state.counters["peak_rss_growth_MiB"] = static_cast<double>(growth) / 1024;
}

void BM_ResumableUpload(benchmark::State& state)
{
    Bench bench(static_cast<std::uint64_t>(state.range(0)) * kMiB);
    std::int64_t growth = 0;
    for (auto _ : state) {
        PeakSampler sampler;
        auto answer = bench.call("native_upload_analysis_video", bench.request());
        // Taken before the check, because the early return destroys the sampler, and its thread
        // must have been joined by then.
        growth = std::max(growth, sampler.growth_kib());
        if (!answer) {
            state.SkipWithError(answer.error().c_str());
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bench.size));
    state.counters["peak_rss_growth_MiB"] = static_cast<double>(growth) / 1024;
}

void BM_ContentMd5OneCore(benchmark::State& state)
{
    std::string block(kChunk, '\x5a');
    for (auto _ : state)
        benchmark::DoNotOptimize(http::content_md5(block));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kChunk));
}

// Both transfers in turn, pair by pair, so that the ratio holds while a shared machine's speed
// drifts: the median of plain time over upload time is the upload's share of the plain throughput.
void BM_UploadShareOfPlain(benchmark::State& state)
{
    Bench bench(static_cast<std::uint64_t>(state.range(0)) * kMiB);
    std::vector<double> shares;
    for (auto _ : state) {
        auto started = std::chrono::steady_clock::now();
        plain_put(bench);
        auto between = std::chrono::steady_clock::now();
        auto answer = bench.call("native_upload_analysis_video", bench.request());
        auto ended = std::chrono::steady_clock::now();
        if (!answer) {
            state.SkipWithError(answer.error().c_str());
            return;
        }
        // A plain transfer of 0.20 s against an upload of 0.25 s gives 0.8; a value above 1 means
        // that the upload was the faster.
        shares.push_back(std::chrono::duration<double>(between - started) / std::chrono::duration<double>(ended - between));
    }
    std::sort(shares.begin(), shares.end());
    // The 15 iterations registered below give index 15 / 2 = 7, with seven shares on either side
    // of it.
    state.counters["upload_share_of_plain_median"] = shares[shares.size() / 2];
    state.counters["upload_share_of_plain_min"] = shares.front();
    state.counters["upload_share_of_plain_max"] = shares.back();
}

}  // namespace

BENCHMARK(BM_ContentMd5OneCore)->Unit(benchmark::kMillisecond);
// Real time is used because a transfer is partly waiting, which the calling thread's CPU time
// leaves out.
BENCHMARK(BM_UploadShareOfPlain)->Arg(200)->Iterations(15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainCurlPut)->Arg(50)->Arg(200)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResumableUpload)->Arg(50)->Arg(200)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
