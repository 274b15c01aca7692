// Writes a vault snapshot holding one record, sealed with this build's password and the given salt
// file: the fixture of tests that read a snapshot left by an earlier version.
// Usage: pelmora-vault-seal <salt-file> <snapshot> <client> <key> <value>
#include <iostream>

#include "plugin.hpp"
#include "snapshot.hpp"

int main(int argc, char** argv)
{
    using namespace pelmora::plugins::vault;
    if (argc != 6) {
        std::cerr << "usage: pelmora-vault-seal <salt-file> <snapshot> <client> <key> <value>\n";
        return 2;
    }
    auto salt = load_or_create_salt(argv[1]);
    auto password = GuardedBytes::copy_of(configured_password());
    if (!salt || !password) {
        std::cerr << (salt ? password.error() : salt.error()) << "\n";
        return 1;
    }
    auto key = derive_key(*password, *salt);
    Records records;
    records[argv[3]][argv[4]] = argv[5];
    auto sealed = key ? seal_snapshot(argv[2], *key, records) : pelmora::Result<void>(pelmora::fail(key.error()));
    if (!sealed) {
        std::cerr << sealed.error() << "\n";
        return 1;
    }
    return 0;
}
