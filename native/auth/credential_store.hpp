#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/result.hpp"

namespace pelmora::auth {

inline constexpr const char* kTokenItemName = "auth-tokens.json";

// One secret item of the operating system's credential store, readable only by the signed-in
// user. Failures carry the store's own message.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    // The item's data, or none when the item does not exist.
    virtual Result<std::optional<std::string>> read() = 0;
    // Creates the item or replaces its data.
    virtual Result<void> write(const std::string& data) = 0;
    // Deletes the item; an item that does not exist is no failure.
    virtual Result<void> remove() = 0;
};

// The Secret Service item labelled by `service` (the application identifier) and `account`.
std::shared_ptr<CredentialStore> secret_service_store(std::string service, std::string account = kTokenItemName);

}  // namespace pelmora::auth
