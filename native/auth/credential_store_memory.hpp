/*
 * Keeps the one secret item in an optional string behind a mutex, so code written against
 * `CredentialStore` can run without the operating system's store. A test sets or inspects `data`
 * directly and fills an error field to make the matching call fail.
 */
#pragma once

#include <mutex>

#include "credential_store.hpp"

namespace pelmora::auth {

// An in-memory credential store for tests, with failures that a test can switch on.
class MemoryCredentialStore : public CredentialStore {
public:
    Result<std::optional<std::string>> read() override
    {
        std::lock_guard lock(m_mutex);
        if (read_error)
            return fail(*read_error);
        return data;
    }
    Result<void> write(const std::string& value) override
    {
        std::lock_guard lock(m_mutex);
        // The failure is answered before `data` is touched, so the old item survives, and it
        // repeats until the test resets the field.
        if (write_error)
            return fail(*write_error);
        data = value;
        return {};
    }
    Result<void> remove() override
    {
        std::lock_guard lock(m_mutex);
        if (remove_error)
            return fail(*remove_error);
        data.reset();
        return {};
    }

    std::optional<std::string> data;
    std::optional<std::string> read_error;
    std::optional<std::string> write_error;
    std::optional<std::string> remove_error;

private:
    std::mutex m_mutex;
};

}  // namespace pelmora::auth
