/*
 * Reports panics through one replaceable process-wide hook and turns escaping exceptions into
 * messages. panic() runs the hook and then throws, so report_failure(), which catch_panic() calls,
 * runs it only for exceptions that are not a Panic.
 */
#include "panic.hpp"

#include <csignal>
#include <cstdio>
#include <mutex>

#include <fmt/format.h>

namespace pelmora {
namespace {

std::mutex s_hook_mutex;
PanicHook s_hook = default_panic_hook;

}  // namespace

void default_panic_hook(const PanicInfo& info)
{
    auto text = fmt::format("thread panicked at {}:{}:\n{}\n", info.file, info.line, info.message);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

PanicHook take_panic_hook()
{
    std::lock_guard lock(s_hook_mutex);
    auto previous = std::move(s_hook);
    // A moved-from std::function has no specified content, so the default goes in under the same
    // lock.
    s_hook = default_panic_hook;
    return previous;
}

void set_panic_hook(PanicHook hook)
{
    std::lock_guard lock(s_hook_mutex);
    s_hook = std::move(hook);
}

void report_panic(const PanicInfo& info)
{
    PanicHook hook;
    {
        // The hook is copied under the lock and called after its release, so a hook may itself
        // take or set the hook without deadlocking.
        std::lock_guard lock(s_hook_mutex);
        hook = s_hook;
    }
    if (hook)
        hook(info);
}

void panic(std::string message, std::source_location where)
{
    PanicInfo info { std::move(message), where.file_name(), static_cast<unsigned>(where.line()) };
    // The hook runs here, where the panic happens; boundaries that catch a Panic do not run it again.
    report_panic(info);
    // `info` is moved from here, so the report has to come before.
    throw Panic(std::move(info));
}

std::string report_failure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Panic& p) {
        return p.info().message;
    } catch (const std::exception& e) {
        // A foreign exception carries no source position, so this place is reported instead.
        report_panic({ e.what(), __FILE__, __LINE__ });
        return e.what();
    } catch (...) {
        report_panic({ "unknown exception", __FILE__, __LINE__ });
        return "unknown exception";
    }
}

bool catch_panic(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (...) {
        report_failure(std::current_exception());
    }
    return false;
}

namespace {

void on_fatal_signal(int sig)
{
    report_panic({ fmt::format("fatal signal {}", sig), __FILE__, __LINE__ });
    // With the default action back, the raised signal ends the process instead of entering this
    // handler again.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}  // namespace

void install_terminate_handlers()
{
    std::set_terminate([] {
        // This text stays when no exception is current or it is not a std::exception.
        std::string message = "terminate called";
        if (auto current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const Panic&) {
                std::abort();
            } catch (const std::exception& e) {
                message = e.what();
            } catch (...) {
            }
        }
        report_panic({ message, __FILE__, __LINE__ });
        std::abort();
    });
    for (int sig : { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT })
        std::signal(sig, on_fatal_signal);
}

}  // namespace pelmora
