/*
 * Keeps one credential as an item in the desktop's Secret Service through libsecret. Each
 * operation builds the same pair of attributes, service and account, and passes it with the shared
 * schema, so reading, writing and removing all find the same item. The calls are synchronous and
 * block until the service answers. Errors come back as failed results with libsecret's message.
 */
#include <libsecret/secret.h>

#include <memory>

#include "credential_store.hpp"
#include "shell/gtk.utils.hpp"

namespace pelmora::auth {
namespace {

const SecretSchema* token_schema()
{
    // Without the DONT_MATCH_NAME flag, lookups also compare the schema name, so renaming it would
    // orphan items already stored.
    static const SecretSchema schema = {
        "com.tandivo.pelmora.Credential",
        SECRET_SCHEMA_NONE,
        {
            { "service", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { "account", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING },
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &schema;
}

using shell::gtk::g_error_ptr;
using shell::gtk::g_hash_table_ptr;

// SecretValue is reference counted and must be released through libsecret.
struct ValueUnref {
    void operator()(SecretValue* v) const { secret_value_unref(v); }
};

class SecretServiceStore : public CredentialStore {
public:
    SecretServiceStore(std::string service, std::string account)
        : m_service(std::move(service))
        , m_account(std::move(account))
    {
    }

    // No item is a success with an empty optional; only a reported error fails.
    Result<std::optional<std::string>> read() override
    {
        GError* raw = nullptr;
        auto attributes = this->attributes();
        std::unique_ptr<SecretValue, ValueUnref> value(secret_password_lookupv_binary_sync(token_schema(), attributes.get(), nullptr, &raw));
        // Takes ownership only after the call has filled the raw pointer.
        g_error_ptr error(raw);
        if (error)
            return fail(error->message);
        if (!value)
            return std::optional<std::string>();
        gsize length = 0;
        const gchar* data = secret_value_get(value.get(), &length);
        // Copied by length before the value is released.
        return std::optional<std::string>(std::string(data, length));
    }

    // Storing under attributes already in use replaces that item.
    Result<void> write(const std::string& data) override
    {
        GError* raw = nullptr;
        auto attributes = this->attributes();
        std::unique_ptr<SecretValue, ValueUnref> value(secret_value_new(data.data(), static_cast<gssize>(data.size()), "text/plain"));
        auto label = m_service + " " + m_account;
        secret_password_storev_binary_sync(token_schema(), attributes.get(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.get(), nullptr, &raw);
        g_error_ptr error(raw);
        if (error)
            return fail(error->message);
        return {};
    }

    Result<void> remove() override
    {
        GError* raw = nullptr;
        auto attributes = this->attributes();
        secret_password_clearv_sync(token_schema(), attributes.get(), nullptr, &raw);
        // The error decides, not the return value, which is also false when nothing matched.
        // Removing an absent item therefore succeeds.
        g_error_ptr error(raw);
        if (error)
            return fail(error->message);
        return {};
    }

private:
    // The table borrows the member strings and frees none, so it must not outlive this object.
    g_hash_table_ptr attributes() const
    {
        g_hash_table_ptr table(g_hash_table_new(g_str_hash, g_str_equal));
        g_hash_table_insert(table.get(), const_cast<char*>("service"), const_cast<char*>(m_service.c_str()));
        g_hash_table_insert(table.get(), const_cast<char*>("account"), const_cast<char*>(m_account.c_str()));
        return table;
    }

    std::string m_service;
    std::string m_account;
};

}  // namespace

std::shared_ptr<CredentialStore> secret_service_store(std::string service, std::string account)
{
    return std::make_shared<SecretServiceStore>(std::move(service), std::move(account));
}

}  // namespace pelmora::auth
