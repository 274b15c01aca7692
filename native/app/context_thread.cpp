/*
 * Builds the application context on a short-lived thread with a stack of fixed size, while the
 * caller waits for it. The job lies on the caller's stack and the thread works on it through a
 * pointer, so the join has to come before the job is read or goes out of scope. A factory that
 * panics leaves the job without a context, and the process then exits with code 101.
 */
#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <fmt/format.h>

#include "app_context.hpp"
#include "core/panic.hpp"
#include "run.hpp"

namespace pelmora::app {
namespace {

// The error text for a failed thread start names this size as 8MiB; change both together.
constexpr std::size_t kContextStackBytes = 8 * 1024 * 1024;
constexpr const char* kContextPanicked = "the generated application context panicked during creation\n";

struct ContextJob {
    std::shared_ptr<const shell::AssetProvider> assets;
    const ContextFactory& factory;
    std::optional<shell::AppContext> context;
};

void build_app_context_once(ContextJob& job)
{
    // The panic is stopped inside the thread. Its result can be ignored, since an empty
    // job.context already tells the caller.
    catch_panic([&] { job.context = job.factory(std::move(job.assets)); });
}

void* context_thread(void* data)
{
    build_app_context_once(*static_cast<ContextJob*>(data));
    return nullptr;
}

}  // namespace

shell::AppContext build_context_on_thread(std::shared_ptr<const shell::AssetProvider> assets)
{
    return build_context_on_thread(std::move(assets), build_app_context);
}

shell::AppContext build_context_on_thread(std::shared_ptr<const shell::AssetProvider> assets, const ContextFactory& factory)
{
    ContextJob job { std::move(assets), factory, std::nullopt };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kContextStackBytes);
    pthread_t thread;
    int error = pthread_create(&thread, &attributes, context_thread, &job);
    pthread_attr_destroy(&attributes);
    if (error != 0)
        panic(fmt::format("unable to create thread with 8MiB stack: {}", std::strerror(error)));
    pthread_join(thread, nullptr);

    if (!job.context) {
        std::fputs(kContextPanicked, stderr);
        std::fflush(stderr);
        std::exit(101);
    }
    return std::move(*job.context);
}

}  // namespace pelmora::app
