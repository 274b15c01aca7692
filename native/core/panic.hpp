#pragma once

#include <exception>
#include <functional>
#include <source_location>
#include <string>

namespace pelmora {

struct PanicInfo {
    std::string message;
    std::string file;
    unsigned line = 0;
};

// Thrown by panic(); caught only at task and thread boundaries.
class Panic : public std::exception {
public:
    explicit Panic(PanicInfo info)
        : m_info(std::move(info))
    {
    }
    const char* what() const noexcept override { return m_info.message.c_str(); }
    const PanicInfo& info() const { return m_info; }

private:
    PanicInfo m_info;
};

using PanicHook = std::function<void(const PanicInfo&)>;

// The default hook writes the standard panic message to standard error.
void default_panic_hook(const PanicInfo& info);

// Installs a process-wide hook and answers the one in force before.
PanicHook take_panic_hook();
void set_panic_hook(PanicHook hook);

// Runs the hook in force, then throws Panic.
[[noreturn]] void panic(std::string message, std::source_location where = std::source_location::current());

// Runs the hook for a panic that reached a boundary without having run it (a foreign exception).
void report_panic(const PanicInfo& info);

// For boundaries that catch whatever a body threw: answers its message, and runs the hook unless it
// is a Panic (whose hook ran where it was raised).
std::string report_failure(std::exception_ptr failure);

// For task and thread boundaries: runs `body`, and turns a Panic or any other escaping exception
// into a reported panic. Answers false when the body panicked.
bool catch_panic(const std::function<void()>& body);

// Records panics of the main thread that escape everything: std::terminate and fatal signals.
void install_terminate_handlers();

}  // namespace pelmora
